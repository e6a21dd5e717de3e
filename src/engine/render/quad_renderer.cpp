#include "engine/render/quad_renderer.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position, 0, 1);
})";

/// The bias keeps a shrunk picture from using a level smaller than it is shown, which would blur it.
constexpr const char* kFragmentShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv, -0.7) * tint; })";

/// Up to about this many texels a pixel, plain bilinear sampling leaves none out.
constexpr float kMaxPlainShrink = 2.4F;

Texture::Sampling samplingFor(const Quad& quad, const Texture& texture) {
    const Vec2 texels =
        glm::abs(Vec2(quad.uv.width, quad.uv.height)) * Vec2(texture.width(), texture.height());
    const Vec2 pixels{glm::distance(quad.corners[0], quad.corners[1]),
                      glm::distance(quad.corners[0], quad.corners[3])};
    const bool shrunk = glm::all(glm::greaterThan(texels, pixels * kMaxPlainShrink));
    return shrunk ? Texture::Sampling::Shrunk : Texture::Sampling::Clamped;
}

} // namespace

std::array<Vec2, 4> Quad::cornersOf(const Rect& rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {Vec2{rect.x, rect.y}, Vec2{right, rect.y}, Vec2{right, top}, Vec2{rect.x, top}};
}

QuadRenderer::QuadRenderer() : _program(kVertexShader, kFragmentShader) {
    glBindVertexArray(_layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
    describeVertex(sizeof(Corner), {{2, GL_FLOAT, offsetof(Corner, position)},
                                    {2, GL_FLOAT, offsetof(Corner, uv)},
                                    {4, GL_FLOAT, offsetof(Corner, color)}});
}

void QuadRenderer::paint(Painter& painter, RenderTarget& target) {
    target.use();
    _program.use();
    glBindVertexArray(_layout.name());
    _clip = _screen = target.area();
    _corners.clear();
    painter.paint(*this);
    flush();
    glFlush();
}

void QuadRenderer::draw(const Quad& quad) {
    const auto& c = quad.corners;
    const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    const bool inView =
        glm::all(glm::lessThan(low, Vec2(_clip.high))) && glm::all(glm::greaterThan(high, Vec2(_clip.low)));
    if (quad.color.a <= 0 || !inView)
        return;

    const Texture& texture = quad.texture != nullptr ? *quad.texture : _white;
    const Texture::Sampling sampling = samplingFor(quad, texture);
    if (&texture != _texture || sampling != _sampling)
        flush();
    _texture = &texture;
    _sampling = sampling;

    const Vec4 tint = Vec4(quad.color.r, quad.color.g, quad.color.b, 1) * std::min(quad.color.a, 1.0F);
    const auto uv = Quad::cornersOf(quad.uv);
    for (const int i : {0, 1, 2, 0, 2, 3})
        _corners.push_back({c[i] * 2.0F / Vec2(_screen.high) - 1.0F, {uv[i].x, 1 - uv[i].y}, tint});
}

void QuadRenderer::setClip(std::optional<Rect> clip) {
    const PixelArea area = clip ? PixelArea::of(*clip).within(_screen) : _screen;
    if (area.low != _clip.low || area.high != _clip.high)
        flush();
    _clip = area;
}

void QuadRenderer::flush() {
    if (_corners.empty())
        return;
    _texture->bind(_sampling);
    fillBuffer(GL_ARRAY_BUFFER, _buffer, std::as_bytes(std::span(_corners)), GL_STREAM_DRAW);
    restrictDrawingTo(_clip);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
    restrictDrawingTo(std::nullopt);
    _corners.clear();
}

} // namespace Engine
