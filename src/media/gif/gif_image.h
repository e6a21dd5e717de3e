#pragma once

#include "engine/render/texture.h"

namespace Kavo::Common::GIF {

/// One frame of a recording, row by row.
class GIFImage {
public:
    /// Bottom row first, as a screen is read: `Flip` it before it is written.
    explicit GIFImage(const Engine::Texture& texture);
    GIFImage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const Engine::Pixel> Pixels() const { return pixels; }
    std::span<Engine::Pixel> Pixels() { return pixels; }

    void Flip();
    /// Keeps the first pixel of every `scale` by `scale` block.
    void Resize(int scale);
    /// Throws for a frame of less than two rows or columns.
    void ResizeBilinear(int newWidth, int newHeight);

private:
    const Engine::Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    template <class Sample>
    void resample(int newWidth, int newHeight, Sample sample);

    int width;
    int height;
    std::vector<Engine::Pixel> pixels;
};

} // namespace Kavo::Common::GIF
