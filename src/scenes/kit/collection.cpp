#include "scenes/kit/collection.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/tiles.h"

namespace Scenes {

namespace {

/// Hints at what belongs in an empty slot, where the tile would have its picture.
Handle<Ui::Image> silhouetteBehind(Ui::Image& question) {
    constexpr Color kShade = Color::hex(0x602800, 0.2F); // Dark enough to hide the colours.
    const Node slot = *question.object().parent();
    label(slot, "? ? ?", {.look = Theme::kCaption, .color = Theme::kSand}).height(44).at(kBottom);
    const auto shape = portrait(slot).fill({5, 8, 5, 42}).behind();
    shape->color = kShade;
    question.color = Theme::kCream;
    Widget(question.object(), question).size(24, 32).at(kCenter, {0, 10});
    return shape;
}

} // namespace

std::vector<ButtonWidget> slotGrid(Node view, IconsItemCpn& item) {
    const Node cells = grid(view, 3, 11);
    std::vector<ButtonWidget> tiles;
    for (int no = 0; no < IconsItemCpn::kSlots; ++no) {
        // The cell stays when its tile is hidden, so the others keep their places and sizes.
        const auto slot =
            tile(group(cells, "Cell"), call({&item, [&item, no] { item.OnIconClick(no); }}),
                 {.caption = "", .tint = Theme::paleTint(no), .look = Theme::kCaption, .isCollectable = true})
                .named("Slot" + std::to_string(no));
        item._btnIcons[no] = slot;
        item._imgIcons[no] = slot.symbol;
        item._imgSilhouettes[no] = silhouetteBehind(*slot.question);
        item._txtNames[no] = slot.text;
        tiles.push_back(slot);
    }
    return tiles;
}

Handle<PagingCpn> pageIndicator(Node parent, Handle<InfiniteScroll> pages) {
    const auto line = pager(parent, std::move(pages));
    auto& paging = line.add<PagingCpn>();
    paging._txtPage = line;
    paging._imgArrowLeft = line.left;
    paging._imgArrowRight = line.right;
    return paging;
}

} // namespace Scenes
