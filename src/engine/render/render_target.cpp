/*
 * Owns a texture with a framebuffer around it, so that what is drawn can later be sampled, shown
 * in the window or read back. A target starts with size zero and gets its storage from `resize`,
 * which must come before drawing. `resize`, `use` and the output methods change GL's bindings and
 * do not restore them, so callers bind what they need next.
 */
#include "engine/render/render_target.h"

#include "engine/render/pixel_format.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

PixelArea PixelArea::of(const Rect& rect) {
    // The clamp keeps huge values within what an int can hold. Edges are rounded, not sizes, so
    // neighbours meet: x = 0.4 with width 10.2 covers 0 to 11, and a rectangle starting at 10.6
    // starts at 11.
    const auto snap = [](Vec2 point) { return glm::ivec2(glm::round(glm::clamp(point, -1e6F, 1e6F))); };
    return {snap({rect.x, rect.y}), snap({rect.x + rect.width, rect.y + rect.height})};
}

void restrictDrawingTo(const std::optional<PixelArea>& area) {
    if (!area) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL refuses a negative size and would keep the old scissor box; zero lets nothing through.
    glScissor(area->low.x, area->low.y, std::max(area->size().x, 0), std::max(area->size().y, 0));
}

void RenderTarget::resize(glm::ivec2 size) {
    // A framebuffer with an attachment of size zero is incomplete, hence at least one pixel.
    size = glm::max(size, 1);
    if (size == _size)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    useAsTexture();
    const GLenum format = pixelFormat();
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    // GL's default filter expects smaller levels, and without them the texture could not be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    if (_kind == Kind::WithDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of that size");
    // Set only after the check, so a size that failed is not taken for the present one at the next
    // call.
    _size = size;
}

void RenderTarget::use() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::useAsTexture() {
    glBindTexture(GL_TEXTURE_2D, _texture.name());
}

void RenderTarget::showInWindow(const PixelArea& area) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A window of another shape has bars beside the picture.
    if (area.low != glm::ivec2(0)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, area.low.x, area.low.y, area.high.x, area.high.y,
                      GL_COLOR_BUFFER_BIT, area.size() == _size ? GL_NEAREST : GL_LINEAR);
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
            // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. The minimum catches a channel larger than its alpha.
            return static_cast<std::uint8_t>(std::min((channel * 255 + p.a / 2) / p.a, 255));
        };
        // Alpha 0 would divide by zero, and at 255 the colour is right already.
        if (p.a != 0 && p.a != 255)
            p = {restore(p.r), restore(p.g), restore(p.b), p.a};
    }
    // GL delivers the bottom row first, while bitmaps start at the top.
    return bitmap.flipped();
}

} // namespace Engine
