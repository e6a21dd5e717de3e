#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// docs/model-format.md says how each looks.
enum class Shading { Toon, Unlit, Blob, Glass };

struct Material {
    bool isSeeThrough() const { return blended || shading == Shading::Blob || shading == Shading::Glass; }

    Shading shading = Shading::Toon;
    /// sRGB; multiplies the texture and the vertices' colours.
    Color color{1, 1, 1, 1};
    /// Repeats beyond its edges.
    TexturePtr texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    /// Whether alpha counts.
    bool blended = false;
    bool doubleSided = false;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Engine
