/*
 * Runs an image effect as a chain of full-target passes. _picture points at the target that holds
 * the present result: first the screen, then spares as shrink() and blur() read one target and
 * write another. apply() copies the last one back if it is not the screen.
 */
#include "engine/render/picture_renderer.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// A rectangle that covers the target.
constexpr const char* kVertexShader = R"(
out vec2 uv;
void main() {
    int corner = int[](0, 1, 3, 0, 3, 2)[gl_VertexID];
    uv = vec2(corner & 1, corner >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// The expression becomes the colour of each pixel; at() and pair() sample along the direction in
// parameter.xy.
Program programFor(const std::string& expression) {
    return {kVertexShader, R"(
uniform highp sampler2D picture;
uniform vec4 parameter;
in vec2 uv;
out vec4 result;
vec4 at(float steps) { return texture(picture, uv + parameter.xy * steps); }
vec4 pair(float steps) { return at(steps) + at(-steps); }
void main() { result = )" + expression +
                               "; }"};
}

} // namespace

// The weights of each blur add up to 1, so brightness is kept: 0.4 + 2 * 0.3 for the fast one.
PictureRenderer::PictureRenderer()
    : _copy(programFor("texture(picture, uv)")),
      _gauss(programFor("at(0.0) * 0.324 + pair(1.0) * 0.232 + pair(2.0) * 0.0855 + pair(3.0) * 0.0205")),
      _fastGauss(programFor("at(0.0) * 0.4 + pair(1.5) * 0.3")),
      _color(programFor("parameter")) {}

void PictureRenderer::layOver(RenderTarget& layer, RenderTarget& screen, const PixelArea& area) {
    _copy.use();
    layer.useAsTexture();
    restrictDrawingTo(area);
    fill(screen);
    // Lifted again so that later passes fill their whole target.
    restrictDrawingTo(std::nullopt);
}

void PictureRenderer::apply(ImageEffect& effect, RenderTarget& screen) {
    // Spares are found by exact size, so those for the former screen size would only pile up.
    if (std::exchange(_screenSize, screen.size()) != screen.size())
        _spares.clear();
    _picture = &screen;
    effect.apply(*this);
    if (_picture != &screen) {
        _copy.use();
        passInto(screen);
    }
}

void PictureRenderer::shrink(int bits) {
    // A halving at a time, so that every pixel counts.
    for (; bits > 0 && _picture->size() != glm::ivec2(1); --bits) {
        // Two bits take 100 x 60 to 50 x 30 and then 25 x 15; a side never falls below 1.
        _copy.use();
        passInto(spare(glm::max(_picture->size() / 2, 1)));
    }
}

void PictureRenderer::blur(float spread, Kernel kernel) {
    const Program& program = kernel == Kernel::Gauss ? _gauss : _fastGauss;
    program.use();
    // From pixels to texture coordinates: a spread of 2 on a width of 200 is 0.01.
    const Vec2 step = spread / Vec2(_picture->size());
    for (const Vec2 direction : {Vec2(0, step.y), Vec2(step.x, 0)}) {
        glUniform4f(program.uniform("parameter"), direction.x, direction.y, 0, 0);
        passInto(spare(_picture->size()));
    }
}

void PictureRenderer::cover(Color color) {
    _color.use();
    // Premultiplied: white at alpha 0.85 is sent as 0.85 four times.
    glUniform4f(_color.uniform("parameter"), color.r * color.a, color.g * color.a, color.b * color.a,
                color.a);
    fill(*_picture);
}

RenderTarget& PictureRenderer::spare(glm::ivec2 size) {
    for (RenderTarget& target : _spares) {
        // A target must not be read and written in the same pass, so the present picture is passed
        // over.
        if (target.size() == size && &target != _picture)
            return target;
    }
    // _picture may point at a spare, so the container must not move its elements when it grows.
    _spares.emplace_back().resize(size);
    return _spares.back();
}

void PictureRenderer::passInto(RenderTarget& target) {
    _picture->useAsTexture();
    // A spare still holds an earlier picture, which blending would let through.
    glDisable(GL_BLEND);
    fill(target);
    glEnable(GL_BLEND);
    _picture = &target;
}

void PictureRenderer::fill(RenderTarget& target) {
    target.use();
    // The vertex shader makes the corners from gl_VertexID, so this layout has no attributes.
    glBindVertexArray(_noVertices.name());
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

} // namespace Engine
