#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace Engine::Ui {

/// Shows a sprite in its box; without one, its plain colour. A clear one costs nothing and still stops
/// fingers.
class Image : public Graphic {
public:
    enum class Mode {
        Plain,
        /// The sprite's border keeps its size, and the rest stretches.
        Sliced,
        /// The border keeps its size, and the rest repeats, stretched a little so that whole tiles fit.
        Tiled,
    };

    void draw(Brush& brush) override;
    bool catches(Vec2 point) const override;

    SpritePtr sprite;
    Mode mode = Mode::Plain;
    /// Plain: as large as fits the box, centred.
    bool keepsAspect = false;
    /// Sliced and tiled: scales the border and the tiles. A border too large for the box shrinks evenly
    /// anyway.
    float sliceScale = 1;
    /// Sliced and tiled: a frame with a clear middle draws faster without it.
    bool drawsCenter = true;
    /// For gauges: the share, from the left, that is shown.
    float fillAmount = 1;
    /// Plain: fingers pass where the sprite's alpha is below this.
    float hitAlpha = 0;
};

/// Shows a part of a texture, stretched over its box; without one, its plain colour.
class RawImage : public Graphic {
public:
    void draw(Brush& brush) override;

    TexturePtr texture;
    /// As shares of the texture, y up. A negative size mirrors.
    Rect uv{0, 0, 1, 1};
};

} // namespace Engine::Ui
