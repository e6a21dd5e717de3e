#pragma once

#include "engine/render/camera.h"
#include "engine/render/material_program.h"
#include "engine/render/render_target.h"

#include <map>

namespace Engine {

/// Draws a camera's 3D objects into a clear layer of their own, twice as wide and as high as the target, so
/// that laying it over the target smooths the edges. A software renderer does this faster than it
/// multisamples small triangles, and the flat backdrops and the UI do not pay for it.
class ObjectRenderer {
public:
    /// Returns the part of the target that the result covers, which is empty if the camera sees nothing.
    PixelArea draw(const Camera& camera, glm::ivec2 size, const PixelArea& viewport);
    RenderTarget& layer() { return _layer; }

private:
    struct Item;

    void draw(const Item& item);

    RenderTarget _layer{RenderTarget::Kind::WithDepth};
    std::map<int, MaterialProgram> _programs;
};

} // namespace Engine
