/*
 * Gathers quads as triangles and sends them to GL in as few draw calls as their order allows.
 * `paint` readies the target and hands itself to the painter, whose calls to `draw` append to
 * `_corners`. A change of look or clip flushes what is gathered first, since `flush` draws
 * everything with the one `_look` and `_clip` then held. The last quads go out when the painter
 * returns.
 */
#include "engine/render/quad_renderer.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
out vec2 uv;
void main() {
    uv = coordinate;
    gl_Position = vec4(position, 0, 1);
})";

Program programFor(const std::string& expression) {
    return {kVertexShader, R"(
uniform highp sampler2D picture;
uniform vec4 tint;
in vec2 uv;
out vec4 result;
void main() { result = )" + expression +
                               "; }"};
}

/// Up to about this many texels a pixel, plain bilinear sampling will do. It takes in the narrowest screens,
/// where a nine-slice picture's corners would otherwise come out softer than its edges.
constexpr float kMaxPlainShrink = 2.7F;

// Smaller levels are used only if the picture shrinks past the limit both ways. On 100 by 100
// pixels the limit is 270 texels: a part of 300 by 300 is Shrunk, one of 300 by 200 stays Clamped.
Texture::Sampling samplingFor(const Quad& quad) {
    if (quad.texture == nullptr)
        return Texture::Sampling::Clamped;
    const Vec2 texels =
        glm::abs(Vec2(quad.uv.width, quad.uv.height)) * Vec2(quad.texture->width(), quad.texture->height());
    // Lengths of the sides, not differences of coordinates, so that a turned quad is measured
    // right.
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

QuadRenderer::QuadRenderer()
    : _color(programFor("tint")),
      _picture(programFor("texture(picture, uv)")),
      _tintedPicture(programFor("texture(picture, uv) * tint")),
      // The bias keeps it from using a level smaller than it is shown, which would blur it.
      _shrunkPicture(programFor("texture(picture, uv, -0.7) * tint")) {
    glBindVertexArray(_layout.name());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.name());
    describeVertex(sizeof(Corner),
                   {{2, GL_FLOAT, offsetof(Corner, position)}, {2, GL_FLOAT, offsetof(Corner, uv)}});
}

void QuadRenderer::paint(Painter& painter, RenderTarget& target) {
    target.use();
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
    // Tests the upright box around the corners, so a turned quad may pass without showing. One
    // that merely touches the clip's edge is left out.
    const bool inView =
        glm::all(glm::lessThan(low, Vec2(_clip.high))) && glm::all(glm::greaterThan(high, Vec2(_clip.low)));
    if (quad.color.a <= 0 || !inView)
        return;

    // The tint is premultiplied, as textures are: colour (1, 0.5, 0) at alpha 0.5 becomes (0.5,
    // 0.25, 0, 0.5). Alpha above 1 counts as 1.
    const Look look{quad.texture, samplingFor(quad),
                    Vec4(quad.color.r, quad.color.g, quad.color.b, 1) * std::min(quad.color.a, 1.0F)};
    if (look != _look)
        flush();
    _look = look;

    const auto uv = Quad::cornersOf(quad.uv);
    // Two triangles that share the diagonal from corner 0 to corner 2. Pixels become GL's range of
    // -1 to 1: on a screen 1920 wide, x = 480 gives 480 * 2 / 1920 - 1 = -0.5.
    for (const int i : {0, 1, 2, 0, 2, 3})
        _corners.push_back({c[i] * 2.0F / Vec2(_screen.high) - 1.0F, uv[i]});
}

void QuadRenderer::setClip(std::optional<Rect> clip) {
    const PixelArea area = clip ? PixelArea::of(*clip).within(_screen) : _screen;
    // Quads gathered so far belong to the old clip and must be drawn under it.
    if (area.low != _clip.low || area.high != _clip.high)
        flush();
    _clip = area;
}

void QuadRenderer::flush() {
    if (_corners.empty())
        return;
    const Program& shaders = program();
    shaders.use();
    glUniform4fv(shaders.uniform("tint"), 1, &_look.tint.x);
    if (_look.texture != nullptr)
        _look.texture->bind(_look.sampling);
    fillBuffer(GL_ARRAY_BUFFER, _buffer, std::as_bytes(std::span(_corners)), GL_STREAM_DRAW);
    restrictDrawingTo(_clip);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
    // The scissor is GL's state, not this class's: left on, it would cut later drawing and
    // clearing too.
    restrictDrawingTo(std::nullopt);
    _corners.clear();
}

const Program& QuadRenderer::program() const {
    if (_look.texture == nullptr)
        return _color;
    if (_look.sampling == Texture::Sampling::Shrunk)
        return _shrunkPicture;
    // A tint of all ones changes nothing, so the multiplication is spared.
    return _look.tint == Vec4(1) ? _picture : _tintedPicture;
}

} // namespace Engine
