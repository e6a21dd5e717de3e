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
    };

    /// What the quads of one draw call share.
    struct Look {
        const Texture* texture = nullptr;
        Texture::Sampling sampling = Texture::Sampling::Clamped;
        Vec4 tint{1};

        bool operator==(const Look&) const = default;
    };

    void draw(const Quad& quad) override;
    void setClip(std::optional<Rect> clip) override;
    void flush();
    const Program& program() const;

    // Each does the least that its quads need: see pixel_format.h.
    Program _color;
    Program _picture;
    Program _tintedPicture;
    Program _shrunkPicture;
    GpuObject _layout{GpuObject::Kind::VertexArray};
    GpuObject _buffer{GpuObject::Kind::Buffer};

    PixelArea _screen;
    PixelArea _clip;
    std::vector<Corner> _corners;
    Look _look;
};

} // namespace Engine
