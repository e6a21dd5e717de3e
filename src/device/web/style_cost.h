#pragma once

#include <string_view>
#include <vector>

namespace Device {

/// Where an element stands in its page, as far as matching styles to it goes.
struct ElementPlace {
    int depth = 0;    ///< Elements above it.
    int before = 0;   ///< Elements before it under the same parent.
    int siblings = 1; ///< Elements under its parent, itself among them.
};

/// Past this many steps a page's styles take litehtml about half a second to match to its elements.
constexpr double kMostStyleSteps = 1e7;
/// Blocks within blocks, such as media rules in media rules: each level costs litehtml memory of its own.
constexpr int kDeepestStyleBlocks = 16;

/// About how many steps litehtml takes, at most, to match the selectors of a stylesheet to these elements.
/// It tries every selector on every element, and before a selector fails it tries every path up the tree,
/// or back along the siblings, that its combinators allow; so a few combinators on a deep page can take
/// longer than the age of the world. Infinite when the stylesheet's blocks are nested too deeply.
double styleSteps(std::string_view css, const std::vector<ElementPlace>& elements);

} // namespace Device
