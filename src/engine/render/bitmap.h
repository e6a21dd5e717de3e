#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// sRGB with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. A plain value, usable on any thread.
class Bitmap {
public:
    /// No picture is wider or higher; a file that claims more is refused before it is unpacked.
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kMostPixels = std::size_t{kMaxSide} * kMaxSide;

    Bitmap() = default;
    /// Throws for a side below 0 or above kMaxSide.
    Bitmap(int width, int height, Pixel fill = {});
    /// Throws unless there are four bytes for each pixel.
    static Bitmap fromRgba(int width, int height, std::span<const std::uint8_t> rgba);

    /// From a PNG, a JPEG or the first frame of a GIF; nothing if the bytes are anything else, damaged, or
    /// larger than kMaxSide or `mostPixels` by the header that the decoder reads, which is checked first.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes,
                                        std::size_t mostPixels = kMostPixels);
    /// The size that a PNG, a JPEG or the first frame of a GIF has by the header that `decode` checks; 0 by 0
    /// for anything else, or what is larger than kMaxSide or kMostPixels.
    static glm::ivec2 sizeOf(std::span<const std::uint8_t> bytes);
    /// Draws an SVG at `scale` pixels to its unit; nothing if it is damaged or too large.
    static std::optional<Bitmap> fromSvg(std::span<const std::uint8_t> bytes, float scale = 1);
    /// The `width` and `height` of its root element, which an SVG must have.
    static glm::vec2 svgSize(std::span<const std::uint8_t> bytes);
    /// Throws for an empty picture.
    std::vector<std::uint8_t> encodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }

    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    /// Counted from the top left, and not checked.
    Pixel& at(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// Smoothly resampled; shrinking averages every pixel.
    Bitmap scaled(int width, int height) const;
    /// What lies outside this picture comes out clear.
    Bitmap cropped(int left, int top, int width, int height) const;
    /// Upside down.
    Bitmap flipped() const;
    /// Overwrites pixels, alpha included; what falls outside is dropped.
    void paste(const Bitmap& source, int left, int top);

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Engine
