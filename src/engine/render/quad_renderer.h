#pragma once

#include "engine/render/painter.h"
#include "engine/render/program.h"
#include "engine/render/render_target.h"

namespace Engine {

/// Draws what painters ask for.
class QuadRenderer final : private QuadBatch {
public:
    QuadRenderer();

    void paint(Painter& painter, RenderTarget& target);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };

    void draw(const Quad& quad) override;
    void setClip(std::optional<Rect> clip) override;
    void flush();

    Program _program;
    Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};
    GpuObject _layout{GpuObject::Kind::VertexArray};
    GpuObject _buffer{GpuObject::Kind::Buffer};

    PixelArea _screen;
    PixelArea _clip;
    std::vector<Corner> _corners;
    const Texture* _texture = nullptr;
    Texture::Sampling _sampling = Texture::Sampling::Clamped;
};

} // namespace Engine
