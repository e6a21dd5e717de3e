#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <array>
#include <optional>

namespace Engine {

/// Four corners in screen pixels, y up: bottom left, bottom right, top right, top left.
struct Quad {
    static std::array<Vec2, 4> cornersOf(const Rect& rect);

    std::array<Vec2, 4> corners;
    /// Null draws the plain colour. Must live until the painter returns.
    const Texture* texture = nullptr;
    /// The part of the texture, as shares of its size, y up from its bottom left.
    Rect uv{0, 0, 1, 1};
    /// Multiplies the texture; straight alpha.
    Color color{1, 1, 1, 1};
};

/// Draws flat quads over what is there, in the order given. Neighbours with one texture share a draw call.
/// Edges are as smooth as the texture makes them.
class QuadBatch {
public:
    virtual void draw(const Quad& quad) = 0;
    /// Later quads show only inside this rectangle of the screen. Each painter starts without one.
    virtual void setClip(std::optional<Rect> clip) = 0;

protected:
    ~QuadBatch() = default;
};

} // namespace Engine
