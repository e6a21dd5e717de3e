#pragma once

#include "engine/input/input.h"

namespace Engine {

/// Turns the wheel into two fingers: the first stays on the pointer, where a pinch is anchored, and the
/// second moves away or nearer.
class WheelPinch {
public:
    void turn(float notches, Vec2 pointer);
    /// Adds this frame's two fingers, if the pinch is under way.
    void step(std::vector<Touch>& touches);

private:
    enum class Phase { Up, Down, Lifting };

    Vec2 _pointer{0};
    float _gap = 0;
    /// How far the second finger has yet to go.
    float _travel = 0;
    Phase _phase = Phase::Up;
};

} // namespace Engine
