#include "scenes/kit/collection.h"

#include "scenes/kit/layout.h"
#include "scenes/kit/tiles.h"

namespace Scenes {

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
