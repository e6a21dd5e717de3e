/*
 * Runs small movements as functions of time. `animate` adds a component that calls its pose in
 * every late update with the seconds since it was enabled, and the poses work out position, turn
 * or scale from that, so a late or dropped frame does no harm. The time starts again whenever the
 * object is enabled, which is why `popIn` plays anew.
 */
#include "scenes/kit/motions.h"

#include "engine/core/time.h"

#include <numbers>

namespace Scenes {

namespace {

class Motion : public Engine::Component {
public:
    explicit Motion(Poses::Pose pose) : _pose(std::move(pose)) {}

    void onEnable() override { _start = Engine::Time::now(); }
    // Subtracted as double and only then made a float, since a float clock would lose its fine
    // steps in a long session.
    void onLateUpdate() override { _pose(object(), static_cast<float>(Engine::Time::now() - _start)); }

private:
    Poses::Pose _pose;
    double _start = 0;
};

// Starts at 0, so a motion begins without a jump. With a period of 1.2 it reaches 1 at 0.3 seconds
// and -1 at 0.9.
float wave(float seconds, float period) {
    return std::sin(2 * std::numbers::pi_v<float> * seconds / period);
}

void turn(SceneObject& object, float degrees) {
    object.transform().setLocalRotation(Engine::rotationAbout({0, 0, 1}, degrees));
}

} // namespace

// `t` is clamped, so times before the start give 0 and times after the end give 1. Halfway it is
// already about 1.09.
float overshoot(float t) {
    constexpr float kPull = 1.70158F;
    const float left = Engine::clamp01(t) - 1;
    return 1 + left * left * ((kPull + 1) * left + kPull);
}

void animate(Node node, Poses::Pose pose) {
    node.object().add<Motion>(std::move(pose));
}

Poses::Pose Poses::bob(Vec2 reach, float period) {
    // It adds to the position, so the widget can be placed before or after.
    return [=, shown = Vec2(0)](SceneObject& object, float seconds) mutable {
        const Vec2 offset = reach * wave(seconds, period);
        Ui::Box& box = Ui::Box::of(object);
        // Takes off the last offset while adding the new one: after 3, an offset of 5 moves the
        // box by 2. If something else rewrote the position every frame, the old offset would be
        // taken from a place that never had it.
        box.setAnchoredPosition(box.anchoredPosition() + offset - std::exchange(shown, offset));
    };
}

Poses::Pose Poses::pulse(float amount, float period) {
    return [=](SceneObject& object, float seconds) {
        object.transform().setLocalScale(Engine::Vec3(1 + amount * wave(seconds, period)));
    };
}

Poses::Pose Poses::spin(float period) {
    return [=](SceneObject& object, float seconds) { turn(object, -360 * seconds / period); };
}

Poses::Pose Poses::sway(float degrees, float period) {
    return [=](SceneObject& object, float seconds) { turn(object, degrees * wave(seconds, period)); };
}

// Until `delay` has passed the time is negative and counts as 0, so the object waits at the
// smallest scale.
Poses::Pose Poses::popIn(float delay) {
    return [=](SceneObject& object, float seconds) {
        // Never quite nothing, which could not be undone to find a finger on it.
        const float scale = std::max(overshoot((seconds - delay) / Theme::kOpenSeconds), 0.001F);
        object.transform().setLocalScale(Engine::Vec3(scale));
    };
}

} // namespace Scenes
