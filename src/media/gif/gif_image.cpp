/*
 * Holds a frame's pixels in one row-major array, and flips or shrinks them. Both ways of resizing
 * hand a sampling function to `resample`, which reads the old picture while it fills a new one and
 * then moves that over the old. A span taken from `Pixels` before a resize must therefore not be
 * used after it.
 */
#include "media/gif/gif_image.h"

#include "engine/core/math.h"

namespace Kavo::Common::GIF {

using Engine::Pixel;

namespace {

// Only the result is clamped, not `t`. The fraction is cut off: halfway from 0 to 255 gives 127.
Pixel ColorLerpUnclamped(Pixel from, Pixel to, float t) {
    const auto blend = [t](float a, float b) {
    // Rounded after each operation, so that the bytes are the same on every processor.
#pragma clang fp contract(off)
        a /= 255;
        b /= 255;
        return static_cast<std::uint8_t>(Engine::clamp01(a + (b - a) * t) * 255);
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

} // namespace

GIFImage::GIFImage(const Engine::Texture& texture) : GIFImage(texture.width(), texture.height()) {
    std::ranges::copy(texture.bitmap().pixels(), pixels.begin());
    Flip();
}

GIFImage::GIFImage(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

// The middle row of an odd height stays where it is: of 5 rows, 0 and 4 change places, then 1 and
// 3.
void GIFImage::Flip() {
    const auto row = [this](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

template <class Sample>
void GIFImage::resample(int newWidth, int newHeight, Sample sample) {
    GIFImage result(newWidth, newHeight);
    auto out = result.pixels.begin();
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x)
            *out++ = sample(x, y);
    }
    *this = std::move(result);
}

// Pixels beyond the last whole block are dropped: 10 columns at a scale of 3 become columns 0, 3
// and 6.
void GIFImage::Resize(int scale) {
    if (scale >= 2)
        resample(width / scale, height / scale, [&](int x, int y) { return at(scale * x, scale * y); });
}

void GIFImage::ResizeBilinear(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height)
        return;
    if (width < 2 || height < 2)
        throw std::invalid_argument("a frame needs two rows and two columns to be resampled");

    const float rx = 1 / (static_cast<float>(newWidth) / (width - 1));
    const float ry = 1 / (static_cast<float>(newHeight) / (height - 1));
    resample(newWidth, newHeight, [&](int column, int row) {
        const float xf = rx * column;
        const float yf = ry * row;
        // The bound keeps `x + 1` inside the row even if `xf` is rounded up to the last column;
        // the weight `xf - x` then becomes 1.
        const int x = std::min(static_cast<int>(xf), width - 2);
        const int y = std::min(static_cast<int>(yf), height - 2);
        return ColorLerpUnclamped(ColorLerpUnclamped(at(x, y), at(x + 1, y), xf - x),
                                  ColorLerpUnclamped(at(x, y + 1), at(x + 1, y + 1), xf - x), yf - y);
    });
}

} // namespace Kavo::Common::GIF
