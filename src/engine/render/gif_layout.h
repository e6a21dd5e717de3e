#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// What a GIF's blocks say of its frames, read without unpacking any.
struct GifLayout {
    struct Frame {
        long width = 0, height = 0;
        std::size_t control = 0;         ///< Where its graphic control block starts, or 0.
        std::size_t descriptor = 0;      ///< Where it starts, up to its code size.
        std::size_t codeSize = 0;        ///< Where that byte stands.
        std::vector<std::uint8_t> codes; ///< Up to the end code.
    };

    long screenWidth = 0, screenHeight = 0;
    std::vector<Frame> frames;
    /// False when a frame's codes are not what the decoder takes for granted: that each stands for something
    /// that came before, and that they make the frame's pixels before the end code, no more and no fewer.
    /// Otherwise it reads on in the middle of the data, for blocks that were never looked at.
    bool sound = true;

    /// The most pixels that a decoder may unpack one frame to: on a canvas of the screen's size, or of the
    /// frame's own.
    std::size_t mostPixelsOfAFrame() const;
    /// The file again with only its first `count` frames and their timing, in blocks that hold nothing else,
    /// so that a decoder finds exactly what was read here.
    std::vector<std::uint8_t> rewritten(std::span<const std::uint8_t> gif, std::size_t count) const;
};

/// Walks the blocks up to the trailer, to the first that makes no sense, or to the end of the frame numbered
/// `mostFrames`.
GifLayout readGifLayout(std::span<const std::uint8_t> gif, std::size_t mostFrames = SIZE_MAX);

} // namespace Engine
