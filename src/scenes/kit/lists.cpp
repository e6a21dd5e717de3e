/*
 * Builds scrolling views out of three nested nodes: a room that takes its place in the parent, a
 * masked view a little larger than that, and the content that carries the scroll. The caller's
 * builder is moved into `ItemBase`, since it runs after these functions have returned. Arrows and
 * the pager turn a scroll through the sticker that `pages` puts on the masked view, so they need a
 * scroll from `pages` and not one from `list`.
 */
#include "scenes/kit/lists.h"

#include "common/ui/item_controllers.h"
#include "common/ui/scroll_rect_sticker.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

using namespace Quilldeck::Scroller;
using Kavo::Common::UI::ScrollRectSticker;

namespace {

/// A list is cut off a little outside its room, so that outlines and badges stay whole.
constexpr Ui::Insets kListOverhang{12, 2, 12, 2};
constexpr Ui::Insets kPageOverhang{14, 18, 14, 4};

// The widget's box is the room, while its handle is the scroll, two levels further down on the
// content.
Widget<InfiniteScroll> scroller(Node parent, std::string name, Ui::Insets overhang, bool loops) {
    const Node room = group(parent, name + "Area");
    const Node view =
        group(room, std::move(name)).fill({-overhang.left, -overhang.top, -overhang.right, -overhang.bottom});
    view.add<Ui::Mask>();
    auto& scrollView = view.add<Ui::ScrollView>();
    const Node content = group(view, "Content");
    // A loop has no first or last place to stop at, so its movement gets no bounds.
    if (loops) {
        content.add<Common::ItemControllerNormal>();
        scrollView.movement = Ui::ScrollView::Movement::Unrestricted;
    } else {
        content.add<Limited::ItemControllerLimited>();
    }
    return {room, content.add<InfiniteScroll>()};
}

} // namespace

// Makes enough views to cover `Theme::kTallPanel`, and two more. Were that 800, rows of 90 with
// their gap of 10 would take 8 + 2 = 10 views.
Widget<InfiniteScroll> list(Node parent, std::string name, float rowHeight, ViewBuilder build) {
    constexpr float kRowGap = 10;
    const auto widget = scroller(parent, std::move(name), kListOverhang, false);
    // The list keeps up to two views above what is seen.
    widget->instantateItemCount = static_cast<int>(std::ceil(Theme::kTallPanel / (rowHeight + kRowGap))) + 2;
    widget->ItemBase = [rowHeight, build = std::move(build)](SceneObject& content) -> SceneObject& {
        return content.createChild("Row", [&](SceneObject& view) {
            // The view is taller than its card by the gap, half of it above and half below, so
            // views that touch still show 10 between their cards. The side insets take the
            // overhang off again, which brings the card back to the edges of the room.
            Widget(view, Ui::Box::of(view)).height(rowHeight + kRowGap);
            const auto face =
                card(view).fill({kListOverhang.left, kRowGap / 2, kListOverhang.right, kRowGap / 2});
            build({view, face.object()});
        });
    };
    return widget;
}

Widget<InfiniteScroll> pages(Node parent, std::string name, ViewBuilder build, PagesOptions options) {
    const auto widget = scroller(parent, std::move(name), kPageOverhang, options.loops);
    widget->direction = InfiniteScrollDirection::Horizontal;
    widget->instantateItemCount = 3;
    // On the masked view, the content's parent, because `pageArrow` looks upward from the scroll
    // to find it.
    widget->object().parent()->add<ScrollRectSticker>();
    widget->ItemBase = [build = std::move(build)](SceneObject& content) -> SceneObject& {
        arrangeDownTo(content); // The list measures a page before anything has been drawn.
        return content.createChild("Page", [&](SceneObject& view) {
            // A page is as wide as the masked view, overhang included, so that one page fills it
            // exactly. The leaf's insets then bring what the builder adds back within the room.
            Widget(view, Ui::Box::of(view)).width(Ui::Box::of(*content.parent()).size().x);
            build({view, group(view, "Leaf").fill(kPageOverhang).object()});
        });
    };
    return widget;
}

// Stacks two pictures of one arrow: a faded one below and the lit button above it. The handle is
// the lit image, so switching off its object uncovers the faded arrow, and the place keeps its
// room in the row.
Widget<Ui::Image> pageArrow(Node parent, Handle<InfiniteScroll> pages, int direction) {
    constexpr float kSide = 48;
    const std::string symbol = direction < 0 ? "left" : "right";
    const Node place = group(parent, "Arrow").size(kSide);
    const Node faded = group(place, "Faded");
    faded.add<Ui::Group>().alpha = 0.4F;
    pillSkin(faded, Tone::Cream, kSide);
    icon(faded, symbol, 34).at(kCenter, {0, 2});

    // Found once, now, so the press holds the sticker itself and does not search again.
    const Handle sticker = pages->object().getInParents<ScrollRectSticker>();
    const Press press = call({*pages, [sticker, direction] { sticker->turn(direction); }}).sounding("page");
    const auto lit =
        pressable(pillSkin(place, Tone::Butter, kSide), press).named(direction < 0 ? "Previous" : "Next");
    icon(lit, symbol, 34).at(kCenter, {0, 2});
    paleWhileLocked(lit, kSide / 2);
    return {place, *lit->image()};
}

Widget<Ui::Text, PagerParts> pager(Node parent, Handle<InfiniteScroll> pages) {
    const Node line = row(parent, {.gap = 20}).named("Pager");
    const Handle<Ui::Image> left = pageArrow(line, pages, -1);
    // A fixed width, so the arrows stay where they are when the number changes.
    const Node number = group(line, "Number").size(126, 40);
    skin(number, "plate", Theme::kBiscuit, 0.9F);
    const auto text = label(number, "01/01", {.look = Theme::kHeading}).fill();
    // The right arrow is made last because a row places its children in the order they are added.
    return {line, *text, {.left = left, .right = pageArrow(line, pages, 1)}};
}

} // namespace Scenes
