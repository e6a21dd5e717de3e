#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

/// The root of a piece of interface: a box over the whole screen, with its origin in the middle. It is at
/// least kDesignSize large, and longer on the side where the screen is. All canvases share one space, so an
/// element moved to another while keeping its world position stays where it was.
///
/// Under another canvas it is an ordinary box that is drawn, with what is under it, at its own `order`, and
/// by the outer canvas's camera unless it has one.
class Canvas : public Element, public Painter {
public:
    static constexpr Vec2 kDesignSize{506, 900};

    /// Screen pixels to a design unit.
    static float scale();
    /// The screen in design units, about its middle.
    static Rect screenArea();
    /// The canvases that are shown, in the order in which they are drawn.
    static std::vector<Canvas*> shown();

    std::optional<Place> place() const override;
    void paint(QuadBatch& batch) override;

    /// Drawn with this camera, and not while it is off. Without one, drawn over every camera.
    Handle<Camera> camera;
    /// Under the camera's 3D objects, in place of over them. A backdrop stops no finger.
    bool isBackdrop = false;
    /// Among the canvases of one camera, or of none, the higher is on top.
    int order = 0;
};

} // namespace Engine::Ui
