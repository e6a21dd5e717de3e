#include "engine/render/gif_layout.h"

#include <algorithm>

namespace Engine {
namespace {

/// Whether a frame's codes each stand for something that came before, as the decoder takes for granted. The
/// codes start `least` + 1 bits wide, little end first, and end with the data or the end code. After a clear
/// code, which may also stand first more than once, comes a colour.
bool areSound(const std::vector<std::uint8_t>& data, std::size_t least) {
    constexpr std::size_t kMostCodes = 4096, kMostBits = 12;
    const std::size_t clear = std::size_t{1} << least, end = clear + 1;
    std::size_t size = least + 1, next = end + 1;
    bool first = true, afterClear = true;
    for (std::size_t bit = 0; bit + size <= data.size() * 8;) {
        std::size_t code = 0;
        for (std::size_t i = 0; i < size; ++i, ++bit)
            code |= std::size_t{(data[bit / 8] >> (bit % 8)) & 1U} << i;
        if (afterClear) {
            if (code == clear && first)
                continue;
            if (code >= clear)
                return false;
            first = afterClear = false;
        } else if (code == end) {
            return true;
        } else if (code == clear) {
            size = least + 1;
            next = end + 1;
            afterClear = true;
        } else if (code > next) {
            return false;
        } else if (next < kMostCodes && ++next == std::size_t{1} << size && size < kMostBits) {
            ++size;
        }
    }
    return true;
}

} // namespace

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
            const std::size_t start = at + 10 + colourTable(byte(at + 9)), least = byte(start);
            GifLayout::Frame frame{word(at + 5), word(at + 7)};
            std::vector<std::uint8_t> codes;
            for (at = start + 1; at < gif.size() && byte(at) != 0; at += 1 + byte(at)) {
                const auto block = gif.subspan(at + 1, std::min(byte(at), gif.size() - at - 1));
                codes.insert(codes.end(), block.begin(), block.end());
            }
            frame.end = std::min(at + 1, gif.size());
            layout.sound &= least >= kFewestBits && least <= kMostBits && areSound(codes, least);
            layout.frames.push_back(frame);
            at = frame.end;
        } else {
            break;
        }
    }
    return layout;
}

} // namespace Engine
