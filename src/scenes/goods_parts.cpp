/*
 * Builds two groups of widgets for goods screens: a level plate with its gauge, and a pair of
 * showcases.
 */
#include "scenes/goods_parts.h"

namespace Scenes {

Widget<Ui::Text, LevelParts> levelPlate(Node parent) {
    const auto line = plate(parent, Theme::kPaleButter);
    icon(line, "star", 40);
    word(line, "Level");
    const auto number = word(line, "1", {.look = Theme::kHeading}).named("Level");
    // The widget pairs the whole plate with the number's text, so placing it moves the plate while
    // writing to it changes the number alone.
    return {line, *number, {.bar = gauge(line, Theme::kMint)}};
}

std::array<Showcase, 2> beforeAndAfter(Node parent, float size) {
    const auto line = row(parent, {.gap = 6}).height(size);
    const auto before = showcase(line, size);
    bob(icon(group(line, "Arrow").size(56), "arrow_right", 52), {4, 0}, 0.8F);
    return {before, showcase(line, size)};
}

} // namespace Scenes
