#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// What a GIF's blocks say of its frames, read without unpacking any.
struct GifLayout {
    struct Frame {
        long width = 0, height = 0;
        std::size_t end = 0; ///< Just past its data.
    };

    long screenWidth = 0, screenHeight = 0;
    std::vector<Frame> frames;
    /// False when a frame asks for codes that the format has not, which decoders are not safe with.
    bool sound = true;

    /// The most pixels that a decoder may unpack one frame to: on a canvas of the screen's size, or of the
    /// frame's own.
    std::size_t mostPixelsOfAFrame() const;
};

/// Walks the blocks up to the trailer, or to the first that makes no sense.
GifLayout readGifLayout(std::span<const std::uint8_t> gif);

} // namespace Engine
