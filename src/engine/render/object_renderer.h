#pragma once

#include "engine/render/camera.h"
#include "engine/render/material_program.h"
#include "engine/render/render_target.h"

#include <map>

namespace Engine {

/// Draws a camera's 3D objects, with smooth edges, into a clear layer of their own. Multisampling is dear on
/// a software renderer, and this way the flat backdrops and the UI do not pay for it.
class ObjectRenderer {
public:
    /// Returns the part of layer() that holds the result, which is empty if the camera sees nothing.
    PixelArea draw(const Camera& camera, glm::ivec2 size, const PixelArea& viewport);
    RenderTarget& layer() { return _layer; }

private:
    struct Item;

    void draw(const Item& item);

    RenderTarget _samples{RenderTarget::Kind::Multisampled};
    RenderTarget _layer;
    std::map<int, MaterialProgram> _programs;
};

} // namespace Engine
