#pragma once

#include "common/ui/infinite_scroll.h"
#include "scenes/kit/buttons.h"

namespace Scenes {

using Quilldeck::Scroller::InfiniteScroll;

/// Fills one view of a list and adds its `Item`. It runs later, when the list is first shown: capture
/// handles, or references to controllers of the same scene.
using ViewBuilder = std::function<void(Node view)>;

/// A bounded list that scrolls down, in all the room there is. Each view is a `card` of that height.
Widget<InfiniteScroll> list(Node parent, std::string name, float rowHeight, ViewBuilder build);

struct PagesOptions {
    /// After the last page comes the first.
    bool loops = false;
};
/// Pages side by side that snap, in all the room there is. Each view is an empty box, for a `grid` or a
/// `column`.
Widget<InfiniteScroll> pages(Node parent, std::string name, ViewBuilder build, PagesOptions options = {});

/// Turns `pages` back (-1, named "Previous") or on (1, "Next"). It is faded while its image's object is
/// inactive.
Widget<Ui::Image> pageArrow(Node parent, Handle<InfiniteScroll> pages, int direction);

struct PagerParts {
    /// Each on its button's own object. While that is inactive, a faded arrow shows.
    Handle<Ui::Image> left;
    Handle<Ui::Image> right;
};
/// A row of "01/02" between two arrows, "Previous" and "Next", that turn `pages`.
Widget<Ui::Text, PagerParts> pager(Node parent, Handle<InfiniteScroll> pages);

} // namespace Scenes
