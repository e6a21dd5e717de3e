/*
 * Reads the block structure of a GIF, checks each frame's LZW codes without making pixels, and can
 * write a reduced copy. The walk in readGifLayout gathers a frame's code bytes from their
 * sub-blocks and hands them to soundLength, which counts the pixels they would make and finds
 * where the end code stops. The rewriting relies on the offsets and trimmed codes of that walk, so
 * it must be given the same bytes. Reads beyond the end give zero or are cut short.
 */
#include "engine/render/gif_layout.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

/// How many bytes of the codes the frame's pixels take, up to the end code; nothing if they are not sound.
/// They start `least` + 1 bits wide, little end first. After a clear code, which may also stand first more
/// than once, comes a colour.
std::optional<std::size_t> soundLength(const std::vector<std::uint8_t>& data, std::size_t least,
                                       std::size_t pixels) {
    constexpr std::size_t kMostCodes = 4096, kMostBits = 12;
    // With `least` 2 the colours are 0 to 3, clear is 4, end is 5, the first free code is 6, and
    // codes start 3 bits wide.
    const std::size_t clear = std::size_t{1} << least, end = clear + 1;
    std::size_t size = least + 1, next = end + 1, made = 0, previous = 0;
    // Only lengths are needed to count pixels. The initial 1 is right for the plain colours;
    // entries from `end` + 1 up are written before a code may refer to them.
    std::vector<std::size_t> lengths(kMostCodes, 1); // Of the colours that each code stands for.
    bool first = true, afterClear = true;
    // Running out of bits, or making more pixels than the frame has, leaves the loop without an
    // end code and so counts as unsound.
    for (std::size_t bit = 0; bit + size <= data.size() * 8 && made <= pixels;) {
        std::size_t code = 0;
        // With 3-bit codes, the byte 0x44 gives 4 from its lowest bits, then 0 from the next
        // three; its top two bits begin the third code.
        for (std::size_t i = 0; i < size; ++i, ++bit)
            code |= std::size_t{(data[bit / 8] >> (bit % 8)) & 1U} << i;
        if (afterClear) {
            if (code == clear && first)
                continue;
            if (code >= clear)
                return std::nullopt;
            first = afterClear = false;
            made += previous = 1;
        } else if (code == end) {
            // `bit` is already past the end code and is rounded up to whole bytes, so 9 bits take
            // 2.
            return made == pixels ? std::optional((bit + 7) / 8) : std::nullopt;
        } else if (code == clear) {
            size = least + 1;
            next = end + 1;
            afterClear = true;
        } else if (code > next) {
            return std::nullopt;
        } else {
            // A code equal to `next` is the one being defined just now: the previous string plus
            // its own first colour, hence one longer than the previous.
            const std::size_t length = code < next ? lengths[code] : previous + 1;
            if (next < kMostCodes) {
                lengths[next] = previous + 1;
                // Codes widen as soon as the next free one would not fit: after 7 is defined,
                // `next` is 8 and codes take 4 bits. At 12 bits the width stays, and a full table
                // takes no more entries until a clear code.
                if (++next == std::size_t{1} << size && size < kMostBits)
                    ++size;
            }
            made += previous = length;
        }
    }
    return std::nullopt;
}

} // namespace

std::size_t GifLayout::mostPixelsOfAFrame() const {
    std::size_t most = static_cast<std::size_t>(screenWidth) * static_cast<std::size_t>(screenHeight);
    for (const Frame& frame : frames)
        most = std::max(most, static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
    return most;
}

std::vector<std::uint8_t> GifLayout::rewritten(std::span<const std::uint8_t> gif, std::size_t count) const {
    constexpr std::size_t kControlSize = 8, kLargestBlock = 255;
    const auto copy = [&](std::vector<std::uint8_t>& out, std::size_t from, std::size_t to) {
        out.insert(out.end(), gif.begin() + static_cast<long>(std::min(from, gif.size())),
                   gif.begin() + static_cast<long>(std::min(to, gif.size())));
    };
    // Three bytes a colour, for 2 to 256 colours: low bits of 0 give 6 bytes, and 7 gives 768.
    const std::size_t table =
        gif.size() > 10 && (gif[10] & 0x80) != 0 ? std::size_t{3} << ((gif[10] & 7) + 1) : 0;
    std::vector<std::uint8_t> file;
    copy(file, 0, 13 + table);
    for (const Frame& frame : std::span(frames).first(std::min(count, frames.size()))) {
        if (frame.control != 0) {
            // The first seven bytes hold the block's start and its four data bytes. The closing
            // zero is written here instead of copied, so further sub-blocks chained to it are
            // dropped.
            copy(file, frame.control, frame.control + kControlSize - 1);
            file.push_back(0);
        }
        copy(file, frame.descriptor, frame.codeSize + 1);
        // Splits the codes afresh: 600 bytes become blocks of 255, 255 and 90. The zero after the
        // loop ends the chain.
        for (std::size_t at = 0; at < frame.codes.size(); at += kLargestBlock) {
            const std::size_t length = std::min(kLargestBlock, frame.codes.size() - at);
            file.push_back(static_cast<std::uint8_t>(length));
            file.insert(file.end(), frame.codes.begin() + static_cast<long>(at),
                        frame.codes.begin() + static_cast<long>(at + length));
        }
        file.push_back(0);
    }
    file.push_back(';');
    return file;
}

GifLayout readGifLayout(std::span<const std::uint8_t> gif, std::size_t mostFrames) {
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
    std::size_t control = 0;
    for (std::size_t at = 13 + colourTable(byte(10)); at < gif.size() && layout.frames.size() < mostFrames;) {
        if (byte(at) == '!') {
            // Any other extension sets this back to 0, so a frame gets a control block only if no
            // extension stands between them.
            control = byte(at + 1) == 0xF9 && byte(at + 2) == 4 ? at : 0;
            at = afterSubBlocks(at + 2);
        } else if (byte(at) == ',') {
            GifLayout::Frame frame{word(at + 5), word(at + 7), std::exchange(control, 0), at,
                                   at + 10 + colourTable(byte(at + 9))};
            const std::size_t least = byte(frame.codeSize);
            for (at = frame.codeSize + 1; at < gif.size() && byte(at) != 0; at += 1 + byte(at)) {
                const auto block = gif.subspan(at + 1, std::min(byte(at), gif.size() - at - 1));
                frame.codes.insert(frame.codes.end(), block.begin(), block.end());
            }
            const std::optional<std::size_t> length =
                least >= kFewestBits && least <= kMostBits
                    ? soundLength(frame.codes, least, static_cast<std::size_t>(frame.width * frame.height))
                    : std::nullopt;
            // One bad frame makes the whole layout unsound. The frame is still listed, but with
            // its codes emptied.
            layout.sound &= length.has_value();
            frame.codes.resize(length.value_or(0));
            layout.frames.push_back(std::move(frame));
            ++at;
        } else {
            break;
        }
    }
    return layout;
}

} // namespace Engine
