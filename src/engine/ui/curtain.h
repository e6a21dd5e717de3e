#pragma once

#include "engine/render/occluder.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

class Canvas;

/// Stops every finger, and promises that the pictures which follow it cover the whole screen. Unless it is
/// faded, what lies behind it is then not drawn at all.
class Curtain : public Element, public Occluder {
public:
    /// Whether it hides all that comes before it on that canvas.
    bool isClosedOn(const Canvas& canvas) const;
    /// One of the canvas's closed curtains, or null.
    static const Curtain* closedOn(const Canvas& canvas);

    const Camera* occludingCamera() const override;
    bool catches(Vec2 /*point*/) const override { return true; }
};

} // namespace Engine::Ui
