#pragma once

#include "engine/input/input.h"

namespace Engine {

/// Turns the wheel into two fingers that spread or close about the pointer.
class WheelPinch {
public:
    void turn(float notches, Vec2 pointer);
    /// Adds this frame's two fingers, if the pinch is under way.
    void step(std::vector<Touch>& touches);

private:
    Vec2 _center{0};
    /// From the centre to each finger.
    float _reach = 0;
    /// How far each finger has yet to go.
    float _travel = 0;
    bool _down = false;
};

} // namespace Engine
