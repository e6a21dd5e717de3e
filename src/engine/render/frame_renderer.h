#pragma once

#include "engine/render/object_renderer.h"
#include "engine/render/picture_renderer.h"
#include "engine/render/quad_renderer.h"

namespace Engine {

/// Puts a frame together. Between the passes of all renderers, blending is on and premultiplied, and the
/// depth test, culling and the scissor are off.
class FrameRenderer {
public:
    FrameRenderer();

    void draw();
    Bitmap drawAlone(const Camera& camera, glm::ivec2 size);

    RenderTarget& screen() { return _screen; }

private:
    void draw(const Camera& camera);
    void drawObjects(const Camera& camera, RenderTarget& target, const PixelArea& viewport);
    void paint(PaintStage stage, const Camera* camera);

    RenderTarget _screen;
    ObjectRenderer _objects;
    QuadRenderer _quads;
    PictureRenderer _pictures;
};

/// The components beside a camera that are a `T` and running.
template <class T>
std::vector<T*> runningBeside(const Camera& camera) {
    std::vector<T*> found;
    for (const auto& component : camera.object().components()) {
        if (T* match = dynamic_cast<T*>(component.get()); match && match->running())
            found.push_back(match);
    }
    return found;
}

} // namespace Engine
