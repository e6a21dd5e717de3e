#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int kSamples = 4;

void attachSamples(GpuObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

void blit(GLuint source, const PixelArea& from, GLuint destination, const PixelArea& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(from.low.x, from.low.y, from.high.x, from.high.y, to.low.x, to.low.y, to.high.x,
                      to.high.y, GL_COLOR_BUFFER_BIT, from.size() == to.size() ? GL_NEAREST : GL_LINEAR);
}

} // namespace

PixelArea PixelArea::of(const Rect& rect) {
    const auto snap = [](Vec2 point) { return glm::ivec2(glm::round(glm::clamp(point, -1e6F, 1e6F))); };
    return {snap({rect.x, rect.y}), snap({rect.x + rect.width, rect.y + rect.height})};
}

void restrictDrawingTo(const std::optional<PixelArea>& area) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->low.x, area->low.y, std::max(area->size().x, 0), std::max(area->size().y, 0));
}

void RenderTarget::resize(glm::ivec2 size) {
    size = glm::max(size, 1);
    if (size == _size)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    if (_kind == Kind::Multisampled) {
        attachSamples(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        attachSamples(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    } else {
        useAsTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of that size");
    _size = size;
}

void RenderTarget::use() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::useAsTexture() {
    glBindTexture(GL_TEXTURE_2D, _texture.name());
}

void RenderTarget::resolveInto(RenderTarget& target, const PixelArea& area) {
    blit(_framebuffer.name(), area, target._framebuffer.name(), area);
}

void RenderTarget::showInWindow(const PixelArea& area) {
    // A window of another shape has bars beside the picture.
    if (area.low != glm::ivec2(0)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    blit(_framebuffer.name(), this->area(), 0, area);
}

Bitmap RenderTarget::read(const PixelArea& area) {
    Bitmap bitmap(std::max(area.size().x, 0), std::max(area.size().y, 0));
    if (area.within(this->area()).empty())
        return bitmap;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.name());
    glReadPixels(area.low.x, area.low.y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels().data());
    for (Pixel& p : bitmap.pixels()) {
        const auto restore = [&](int channel) {
            return static_cast<std::uint8_t>(std::min((channel * 255 + p.a / 2) / p.a, 255));
        };
        if (p.a != 0 && p.a != 255)
            p = {restore(p.r), restore(p.g), restore(p.b), p.a};
    }
    return bitmap.flipped();
}

} // namespace Engine
