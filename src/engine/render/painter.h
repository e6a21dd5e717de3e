#pragma once

#include "engine/render/quad_batch.h"

namespace Engine {

class Camera;

enum class PaintStage {
    /// After the camera has cleared, under its 3D objects.
    Backdrop,
    /// Over the camera's 3D objects, before its effects and hooks.
    Front,
    /// After every camera, so never in a picture that a camera's hook takes.
    Overlay,
};

/// Something flat, such as a canvas. For as long as it exists it is asked in each drawn frame where it
/// belongs.
class Painter {
public:
    struct Place {
        PaintStage stage = PaintStage::Overlay;
        /// Not read for an overlay. While the camera is off the painter is not drawn.
        const Camera* camera = nullptr;
        /// Higher is drawn later; of equals, the painter made later.
        int order = 0;
    };

    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter();

    /// Nothing while hidden.
    virtual std::optional<Place> place() const = 0;
    virtual void paint(QuadBatch& batch) = 0;

    static const std::vector<Painter*>& all();
};

} // namespace Engine
