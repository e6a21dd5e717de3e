#pragma once

#include "scenes/kit/widget.h"

// Small motions. Each runs while its object is active, and gives back the widget that it was given.

namespace Scenes {

/// From 0 to 1, a tenth too far on the way.
float overshoot(float t);

/// Calls `pose` every frame with the game time since the object was activated.
void animate(Node node, std::function<void(SceneObject& object, float seconds)> pose);

/// For the kit: the poses of the motions below.
namespace Poses {
using Pose = std::function<void(SceneObject&, float)>;
Pose bob(Vec2 reach, float period);
Pose pulse(float amount, float period);
Pose spin(float period);
Pose sway(float degrees, float period);
Pose popIn(float delay);
} // namespace Poses

/// Floats to and fro. Not for a child of a row or a column, which places it: put a `group` between.
auto bob(auto widget, Vec2 reach = {0, 7}, float period = 1.1F) {
    return animate(widget, Poses::bob(reach, period)), widget;
}
/// Swells and shrinks.
auto pulse(auto widget, float amount = 0.06F, float period = 1.2F) {
    return animate(widget, Poses::pulse(amount, period)), widget;
}
/// Turns clockwise.
auto spin(auto widget, float period = 1.2F) {
    return animate(widget, Poses::spin(period)), widget;
}
auto sway(auto widget, float degrees = 6, float period = 1.8F) {
    return animate(widget, Poses::sway(degrees, period)), widget;
}
/// Springs up from nothing each time it is shown.
auto popIn(auto widget, float delay = 0) {
    return animate(widget, Poses::popIn(delay)), widget;
}

} // namespace Scenes
