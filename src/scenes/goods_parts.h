#pragma once

#include "scenes/kit/kit.h"

// What the screens that show one goods item share.

namespace Scenes {

struct LevelParts {
    Handle<Ui::Image> bar;
};
/// "Level 3" beside the gauge towards the next. Its text is the number.
Widget<Ui::Text, LevelParts> levelPlate(Node parent);

using Showcase = Widget<Ui::Image, ShowcaseParts>;
/// Two showcases with an arrow from the first to the second.
std::array<Showcase, 2> beforeAndAfter(Node parent, float size);

} // namespace Scenes
