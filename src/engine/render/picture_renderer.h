#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/program.h"
#include "engine/render/render_target.h"

#include <list>

namespace Engine {

/// Draws whole pictures onto one another: 3D layers onto the screen, and the passes of image effects.
class PictureRenderer final : private EffectPicture {
public:
    PictureRenderer();

    /// Lays `layer`, fitted to the screen, over that area of it.
    void layOver(RenderTarget& layer, RenderTarget& screen, const PixelArea& area);
    void apply(ImageEffect& effect, RenderTarget& screen);

private:
    void shrink(int bits) override;
    void blur(float spread, Kernel kernel) override;
    void cover(Color color) override;

    /// A target of that size other than the present picture.
    RenderTarget& spare(glm::ivec2 size);
    /// Draws the present picture, with the program in use, into what then becomes the present picture.
    void passInto(RenderTarget& target);
    void fill(RenderTarget& target);

    Program _copy;
    Program _gauss;
    Program _fastGauss;
    Program _color;
    GpuObject _noVertices{GpuObject::Kind::VertexArray};
    std::list<RenderTarget> _spares;
    glm::ivec2 _screenSize{0};
    RenderTarget* _picture = nullptr;
};

} // namespace Engine
