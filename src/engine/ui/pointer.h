#pragma once

#include "engine/core/math.h"

// A component hears fingers by deriving from these. An event goes to the object that was hit or else to the
// nearest one above it that has an enabled listener of the kind, and there to every such listener.

namespace Engine::Ui {

/// Positions are in screen pixels, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// Of the wheel, in notches; up is positive.
    float scroll = 0;
};

class PressListener {
public:
    virtual void onPointerDown(const PointerEvent& event) = 0;
    /// The finger was lifted, or a drag took it over.
    virtual void onPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressListener() = default;
};

/// Also works on a 3D object with a collider, where no interface covers it.
class ClickListener {
public:
    /// The finger went down and up on the object, and dragged nothing else.
    virtual void onPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickListener() = default;
};

class DragListener {
public:
    /// A finger that may start to drag has landed, even if on a button inside.
    virtual void onGrab(const PointerEvent& /*event*/) {}
    /// The finger has moved further than a tap may. onDrag follows at once, and after every move.
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    virtual void onScroll(const PointerEvent& event) = 0;

protected:
    ~WheelListener() = default;
};

} // namespace Engine::Ui
