#pragma once

#include "engine/core/math.h"

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Engine::Ui {

class Canvas;
class Element;

/// Where an object is on the screen, and what the objects above it do to it.
struct Placement {
    /// Lays out what lies above the object on the way.
    static Placement of(SceneObject& object);

    Vec2 toScreen(Vec2 local) const { return axes * local + origin; }
    /// Not finite for an object that is scaled to nothing.
    Vec2 toLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
    /// The upright rectangle around `rect`, in screen pixels.
    Rect bounds() const;
    /// The part of `bounds` that is on the screen and inside every mask.
    Rect visibleBounds() const { return bounds().intersection(clip); }
    bool isVisible() const { return tint.a > 0 && !visibleBounds().empty(); }

    glm::mat2 axes{1};
    Vec2 origin{0, 0};
    /// The box, in the object's own space.
    Rect rect;
    /// In screen pixels.
    Rect clip;
    Color tint;
    bool interactable = true;
    bool blocksPointer = true;
};

using ElementVisitor = std::function<void(Element&, const Placement&)>;

/// Lays out and visits the running elements of a canvas in drawing order, leaving out the canvases under it.
void visitElements(const Canvas& canvas, const ElementVisitor& visitor);

} // namespace Engine::Ui
