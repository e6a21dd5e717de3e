#pragma once

#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "tools/content/model/model.h"

namespace Content {

/// Draws one model with the game's own renderer, from 25 degrees above as the game sees it.
class Studio {
public:
    static constexpr Engine::Color kCream{1, .973f, .918f, 1};

    /// Throws when there is no way to draw.
    Studio();
    ~Studio();

    /// Puts a model, turned about y by so many degrees, in place of the one before. It plays its first state
    /// unless `still`.
    void show(const Model& model, float turn = 0, bool still = false);
    /// Moves its animations on.
    void advance(float seconds);
    /// `span` is the picture's height in world units. What the model leaves free is `backdrop`, or else
    /// clear.
    Engine::Bitmap shoot(Engine::Vec3 centre, float span, glm::ivec2 size,
                         std::optional<Engine::Color> backdrop = {});

private:
    std::unique_ptr<Engine::Surface> _surface;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Engine::SceneObject> _model;
};

} // namespace Content
