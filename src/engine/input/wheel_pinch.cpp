#include "engine/input/wheel_pinch.h"

namespace Engine {

namespace {

constexpr float kPixelsPerNotch = 24;
constexpr float kStartReach = 60;
constexpr float kLeastReach = 4;
constexpr float kEase = 0.3f;
constexpr int kFirstFinger = -2;

} // namespace

void WheelPinch::turn(float notches, Vec2 pointer) {
    if (!_down)
        _center = pointer;
    _travel += notches * kPixelsPerNotch;
}

void WheelPinch::step(std::vector<Touch>& touches) {
    const bool arrived = std::abs(_travel) < 0.5f;
    if (!_down && arrived)
        return;

    Touch::Phase phase = Touch::Phase::Moved;
    float move = _travel * kEase;
    if (!_down) {
        phase = Touch::Phase::Began;
        _reach = kStartReach;
        move = 0;
    } else if (arrived || _reach + move < kLeastReach) {
        // Fingers that have met lift, and land again further apart for the rest of the way.
        phase = Touch::Phase::Ended;
        move = 0;
    }
    _down = phase != Touch::Phase::Ended;
    _reach += move;
    _travel -= move;

    for (const int finger : {0, 1}) {
        const Vec2 outwards{finger == 0 ? -1 : 1, 0};
        touches.push_back({kFirstFinger + finger, phase, _center + outwards * _reach, outwards * move, true});
    }
}

} // namespace Engine
