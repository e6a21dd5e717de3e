#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/text/text_block.h"

namespace Engine::Ui {

/// Text on a 3D object: drawn flat, over the camera's scene, at the point where the camera sees the object.
class WorldText : public Component, public Painter {
public:
    const std::string& text() const { return _block.text(); }
    void setText(std::string text) { _block.setText(std::move(text)); }

    std::optional<Place> place() const override;
    void paint(QuadBatch& batch) override;

    /// Without one, the main camera.
    Handle<Camera> camera;
    TextStyle style{.wraps = false, .ellipsis = false};
    Color color{1, 1, 1, 1};

private:
    TextBlock _block;
};

} // namespace Engine::Ui
