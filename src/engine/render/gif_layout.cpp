#include "engine/render/gif_layout.h"

#include <algorithm>

namespace Engine {

std::size_t GifLayout::mostPixelsOfAFrame() const {
    std::size_t most = static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight);
    for (const Frame& frame : frames)
        most = std::max(most, static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    return most;
}

GifLayout readGifLayout(std::span<const std::uint8_t> gif) {
    // Codes start one bit wider than the colours need, which are two to eight bits.
    constexpr std::size_t kFewestBits = 2, kMostBits = 8;
    const auto byte = [&](std::size_t at) -> std::size_t { return at < gif.size() ? gif[at] : 0; };
    const auto word = [&](std::size_t at) { return static_cast<long>(byte(at) | byte(at + 1) << 8); };
    const auto colourTable = [&](std::size_t flags) -> std::size_t {
        return (flags & 0x80) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    const auto afterSubBlocks = [&](std::size_t at) {
        while (at < gif.size() && byte(at) != 0)
            at += 1 + byte(at);
        return at + 1;
    };

    GifLayout layout{.screenWidth = word(6), .screenHeight = word(8)};
    for (std::size_t at = 13 + colourTable(byte(10)); at < gif.size();) {
        if (byte(at) == '!') {
            at = afterSubBlocks(at + 2);
        } else if (byte(at) == ',') {
            const std::size_t data = at + 10 + colourTable(byte(at + 9));
            layout.sound &= byte(data) >= kFewestBits && byte(data) <= kMostBits;
            layout.frames.push_back(
                {word(at + 5), word(at + 7), std::min(afterSubBlocks(data + 1), gif.size())});
            at = layout.frames.back().end;
        } else {
            break;
        }
    }
    return layout;
}

} // namespace Engine
