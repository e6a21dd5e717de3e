#include "engine/input/wheel_pinch.h"

namespace Engine {

namespace {

constexpr float kPixelsPerNotch = 48;
/// Far enough for the fingers never to meet.
constexpr float kStartGap = 10000;
constexpr float kEase = 0.3f;
constexpr int kFirstFinger = -2;

} // namespace

void WheelPinch::turn(float notches, Vec2 pointer) {
    if (_phase == Phase::Up)
        _pointer = pointer;
    _travel += notches * kPixelsPerNotch;
}

void WheelPinch::step(std::vector<Touch>& touches) {
    const bool arrived = std::abs(_travel) < 1;
    // A frame without fingers lies between two pinches, or they would be taken for one that jumps.
    if (_phase == Phase::Lifting || (_phase == Phase::Up && arrived)) {
        _phase = Phase::Up;
        return;
    }

    Touch::Phase phase = Touch::Phase::Moved;
    float move = 0;
    if (_phase == Phase::Up) {
        phase = Touch::Phase::Began;
        _gap = kStartGap;
    } else if (arrived) {
        phase = Touch::Phase::Ended;
    } else {
        move = _travel * kEase;
    }
    _phase = phase == Touch::Phase::Ended ? Phase::Lifting : Phase::Down;
    _gap = std::max(_gap + move, 0.f);
    _travel -= move;

    touches.push_back({kFirstFinger, phase, _pointer, Vec2(0), true});
    touches.push_back({kFirstFinger + 1, phase, _pointer + Vec2(_gap, 0), Vec2(move, 0), true});
}

} // namespace Engine
