#include "device/web/markup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Device::ElementPlace;
using Device::styleSteps;

/// Ten elements, each inside the one before.
std::vector<ElementPlace> chain() {
    std::vector<ElementPlace> elements;
    for (int depth = 0; depth < 10; ++depth)
        elements.push_back({.depth = depth});
    return elements;
}

/// Ten elements side by side under one parent.
std::vector<ElementPlace> row() {
    std::vector<ElementPlace> elements;
    for (int before = 0; before < 10; ++before)
        elements.push_back({.depth = 1, .before = before, .siblings = 10});
    return elements;
}

TEST(WebStyleCost, CountsEachSelectorByTheSearchesThatItsCombinatorsMake) {
    // One step a selector and element, and one more for each place up the chain that a descendant may be.
    constexpr double kOne = 10;
    constexpr double kDescendant = 10 + 45;
    const struct {
        const char* css;
        std::vector<ElementPlace> elements;
        double steps;
    } cases[] = {
        {"p { color: red }", chain(), kOne},
        {"div p { color: red }", chain(), kDescendant},
        {"div > p, div + p { color: red }", chain(), 2 * kOne},
        {"div, ul li { color: red }", chain(), kOne + kDescendant},
        {"/* a b c */ p { color: red } div/* a */p { color: red }", chain(), kOne + kDescendant},
        {"[title='a b c']:not(a b) p::before { content: '{ a b }' }", chain(), kDescendant},
        {"@media screen { @supports (display: grid) { div p { color: red } } }", chain(), kDescendant},
        {"p ~ p { color: red }", row(), 10 + 45},
        {"p:nth-child(2n) { color: red } p:first-child { color: red }", row(), 10 * 10 + 10},
        {"", chain(), 0},
    };
    for (const auto& [css, elements, steps] : cases)
        EXPECT_EQ(styleSteps(css, elements), steps) << css;
}

TEST(WebStyleCost, BlocksNestedTooDeeplyAreBeyondAnyBound) {
    // A rule's own block counts.
    std::string css = "p { color: red }";
    for (int i = 1; i < Device::kDeepestStyleBlocks; ++i)
        css = "@media screen { " + css + " }";
    EXPECT_LT(styleSteps(css, chain()), Device::kMostStyleSteps);
    EXPECT_TRUE(std::isinf(styleSteps("@media screen { " + css + " }", chain())));
}

} // namespace
