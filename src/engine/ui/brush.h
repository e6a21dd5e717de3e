#pragma once

#include "engine/render/quad_batch.h"
#include "engine/ui/placement.h"

namespace Engine::Ui {

/// Draws in one object's own space, with the tint and inside the masks that apply to it.
class Brush {
public:
    explicit Brush(QuadBatch& batch) : _batch(batch) {}

    /// Goes on to another object.
    Brush& at(const Placement& placement);
    const Placement& placement() const { return _placement; }

    void draw(const Rect& area, Color color, const Texture* texture = nullptr, const Rect& uv = {0, 0, 1, 1});
    /// The same with corners in screen pixels.
    void draw(Quad quad);

private:
    QuadBatch& _batch;
    Placement _placement;
    std::optional<Rect> _batchClip;
};

} // namespace Engine::Ui
