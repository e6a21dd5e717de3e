#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

#include <functional>
#include <memory>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It reaches the graphics driver only when it is, so logic runs without a
/// surface.
class Texture {
public:
    static TexturePtr create(Bitmap bitmap) { return std::make_shared<Texture>(std::move(bitmap)); }
    /// From a picture file's bytes; null when Bitmap::decode refuses them.
    static TexturePtr decode(std::span<const std::uint8_t> bytes);
    /// The picture is made at once, given up when the driver has it, and made again if it is asked for after
    /// that. Null when `source` gives none.
    using Source = std::function<std::optional<Bitmap>()>;
    static TexturePtr from(Source source);
    static int liveCount();

    explicit Texture(Bitmap bitmap);
    ~Texture();

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    const Bitmap& bitmap() const;

    /// Replaces the picture, whose size may change.
    void update(Bitmap bitmap);
    /// Overwrites a part, counted from the top left. Only the rows touched are sent again.
    void update(const Bitmap& part, int left, int top);

    enum class Sampling { Clamped, Repeated, Shrunk };
    /// For the renderer: makes this the texture that is drawn with, premultiplied, its bottom row at
    /// coordinate 0.
    void bind(Sampling sampling) const;

private:
    void upload() const;

    glm::ivec2 _size;
    mutable Bitmap _bitmap;
    Source _source;
    mutable GpuObject _object{GpuObject::Kind::Texture};
    mutable bool _resized = true;
    mutable bool _hasSmallerLevels = false;
    mutable int _staleTop = 0;
    mutable int _staleBottom = 0;
};

} // namespace Engine
