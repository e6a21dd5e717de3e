#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

#include <optional>

namespace Engine {

/// Whole pixels, y up; `high` is the first beyond.
struct PixelArea {
    static PixelArea of(const Rect& rect);

    glm::ivec2 size() const { return high - low; }
    bool empty() const { return high.x <= low.x || high.y <= low.y; }
    PixelArea within(const PixelArea& other) const {
        return {glm::max(low, other.low), glm::min(high, other.high)};
    }

    glm::ivec2 low{0};
    glm::ivec2 high{0};
};

/// Lets drawing and clearing touch only the area, or everything again.
void restrictDrawingTo(const std::optional<PixelArea>& area);

/// A picture, premultiplied and bottom row first, that can be drawn into.
class RenderTarget {
public:
    enum class Kind { Flat, WithDepth };

    explicit RenderTarget(Kind kind = Kind::Flat) : _kind(kind) {}

    glm::ivec2 size() const { return _size; }
    PixelArea area() const { return {{0, 0}, _size}; }
    /// A new size loses the picture.
    void resize(glm::ivec2 size);

    /// Draws into all of it from now on.
    void use();
    void useAsTexture();
    /// Stretches all of it over a part of the window.
    void showInWindow(const PixelArea& area);
    /// With straight alpha; what lies outside is clear.
    Bitmap read(const PixelArea& area);

private:
    Kind _kind;
    glm::ivec2 _size{0};
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject _texture{GpuObject::Kind::Texture};
    GpuObject _depth{GpuObject::Kind::Renderbuffer};
};

} // namespace Engine
