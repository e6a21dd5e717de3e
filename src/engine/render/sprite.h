#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The edges of a nine-slice picture that do not stretch, in design units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A part of a texture.
struct Sprite {
    /// The whole texture; null for a null texture.
    static SpritePtr create(TexturePtr texture);
    static SpritePtr create(TexturePtr texture, Rect rect);

    /// In design units.
    Vec2 size() const;
    /// `rect` as shares of the texture's size, as a Quad takes it.
    Rect uv() const;
    /// The alpha, 0 to 1, at a point given as shares of the sprite from its bottom left.
    float alphaAt(Vec2 point) const;

    TexturePtr texture;
    /// In texture pixels, y up from the bottom left.
    Rect rect;
    SpriteBorder border;
    Vec2 pivot{0.5F, 0.5F};
    /// Texture pixels to a design unit.
    float density = 1;
};

} // namespace Engine
