#pragma once

#include "device/web/style_cost.h"

#include <string>

namespace Device {

/// Deeper than this a page is not read: the parser takes time with the square of the depth, and litehtml goes
/// down the tree on the stack. Browsers' parsers stop at the same depth.
constexpr int kDeepestMarkup = 512;
/// Each table within a table multiplies the time that litehtml takes to lay the page out.
constexpr int kDeepestTables = 8;
/// The largest spans that the HTML standard lets a table cell have.
constexpr int kWidestSpan = 1000;
constexpr int kTallestSpan = 65534;

/// What a page's stylesheets are weighed against once they come.
struct PageShape {
    std::vector<ElementPlace> elements;
    double styleSteps = 0; ///< Of the page's own style elements.
};

/// The page as litehtml may read it: its cells' spans cut to the standard's limits. Throws when the page is
/// nested past the bounds above, or its own styles would take too long to match.
std::string boundedMarkup(std::string html, PageShape* shape = nullptr);

} // namespace Device
