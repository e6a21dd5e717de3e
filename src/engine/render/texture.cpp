/*
 * Keeps a picture in memory and sends it to GL when it is bound. Updates only change the bitmap
 * and note what is out of date, in `_resized` or as the rows from `_staleTop` up to
 * `_staleBottom`; `bind` then lets `upload` send that much. A texture with a `_source` drops its
 * bitmap after the upload, and `bitmap` makes it again on demand. An update ends that, since the
 * source no longer matches the picture.
 */
#include "engine/render/texture.h"

#include "engine/render/pixel_format.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

std::atomic<int> liveTextures = 0;

/// Rows of a picture as the driver keeps them: premultiplied, in its order of channels, and like the targets
/// bottom row first, which makes drawing them at their own size a plain copy.
std::vector<Pixel> driverRows(const Bitmap& bitmap, int top, int bottom) {
    const bool blueFirst = isBlueFirst();
    const auto convert = [blueFirst](Pixel p) {
        const auto scale = [&](int channel) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            return static_cast<std::uint8_t>((channel * p.a + 127) / 255);
        };
        return Pixel{scale(blueFirst ? p.b : p.r), scale(p.g), scale(blueFirst ? p.r : p.b), p.a};
    };
    const std::size_t width = bitmap.width();
    std::vector<Pixel> rows(width * (bottom - top));
    auto next = rows.begin();
    // From the last row up, as GL wants the bottom one first; `bottom` itself is not included.
    for (int y = bottom - 1; y >= top; --y)
        next = std::ranges::transform(bitmap.pixels().subspan(y * width, width), next, convert).out;
    return rows;
}

} // namespace

TexturePtr Texture::decode(std::span<const std::uint8_t> bytes) {
    // The source may run again long after this call, so it owns a copy of the bytes.
    return from([file = std::vector(bytes.begin(), bytes.end())] { return Bitmap::decode(file); });
}

TexturePtr Texture::from(Source source) {
    std::optional<Bitmap> bitmap = source();
    if (!bitmap)
        return nullptr;
    TexturePtr texture = create(std::move(*bitmap));
    texture->_source = std::move(source);
    return texture;
}

int Texture::liveCount() {
    return liveTextures;
}

Texture::Texture(Bitmap bitmap) : _size(bitmap.width(), bitmap.height()), _bitmap(std::move(bitmap)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

const Bitmap& Texture::bitmap() const {
    // Should the source fail this time, a bitmap of the known size stands in, so that sizes still
    // agree.
    if (_bitmap.empty() && _source)
        _bitmap = _source().value_or(Bitmap(width(), height()));
    return _bitmap;
}

void Texture::update(Bitmap bitmap) {
    // Stays set until the next upload, even if a later update keeps the size.
    _resized = _resized || bitmap.width() != width() || bitmap.height() != height();
    _size = {bitmap.width(), bitmap.height()};
    _bitmap = std::move(bitmap);
    _source = nullptr;
    _staleTop = 0;
    _staleBottom = height();
}

void Texture::update(const Bitmap& part, int left, int top) {
    bitmap(); // It may have been given up.
    _source = nullptr;
    _bitmap.paste(part, left, top);
    const int first = std::clamp(top, 0, height());
    // An empty range must not join in, or its 0 would pull the start to the top. Rows 40 to 50 and
    // then 70 to 80 make one range, 40 to 80.
    _staleTop = _staleTop < _staleBottom ? std::min(_staleTop, first) : first;
    _staleBottom = std::max(_staleBottom, std::clamp(first + part.height(), 0, height()));
}

void Texture::bind(Sampling sampling) const {
    // Without a GL object there is nothing to patch, so the whole picture goes out.
    _resized = _resized || !_object.exists();
    glBindTexture(GL_TEXTURE_2D, _object.name());
    if (_resized || _staleTop < _staleBottom)
        upload();
    // After the upload, which clears the flag: levels made from the old picture would be outdated.
    if (sampling == Sampling::Shrunk && !_hasSmallerLevels && width() > 0 && height() > 0) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasSmallerLevels = true;
    }
    // GL keeps these settings with the texture, so each use sets them anew.
    const GLint wrap = sampling == Sampling::Repeated ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::upload() const {
    const GLenum format = pixelFormat();
    if (_resized) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width(), height(), 0, format,
                     GL_UNSIGNED_BYTE, driverRows(bitmap(), 0, height()).data());
    } else {
        // Rows are counted from the top here and from the bottom in GL: in a height of 100, rows
        // 40 to 50 start at 50. Stale rows come from an update, which drops the source, so
        // `_bitmap` is still held.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height() - _staleBottom, width(), _staleBottom - _staleTop,
                        format, GL_UNSIGNED_BYTE, driverRows(_bitmap, _staleTop, _staleBottom).data());
    }
    if (_source)
        _bitmap = {};
    _resized = _hasSmallerLevels = false;
    _staleTop = _staleBottom = 0;
}

} // namespace Engine
