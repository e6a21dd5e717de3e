#pragma once

#include "engine/core/files.h"

#include <array>
#include <vector>

namespace Testing {

/// How many frames a GIF of the game's writer has, by the control block that opens each.
inline int framesOfGif(Engine::ByteView gif) {
    const std::string_view text = Engine::asText(gif), block("\x00\x21\xF9\x04", 4);
    int frames = 0;
    for (auto at = text.find(block); at != text.npos; at = text.find(block, at + 1))
        ++frames;
    return text.ends_with(';') ? frames : 0;
}

/// A GIF of frames that are each a single colour, in turn red, green, blue and white, for a tenth of a second
/// each. Compressed, so that a large one is a small file.
inline std::string gifOf(int width, int height, int frames) {
    constexpr int kLeast = 2, kClear = 1 << kLeast, kEnd = kClear + 1, kLargest = 4096;
    const auto word = [](int value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    std::string gif = "GIF89a" + word(width) + word(height) + std::string("\xF1\0\0", 3) +
                      std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12) +
                      std::string("!\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0", 19);
    for (int frame = 0; frame < frames; ++frame) {
        gif += std::string("!\xF9\x04\0\x0A\0\0\0", 8) + ',' + word(0) + word(0) + word(width) +
               word(height) + '\0' + static_cast<char>(kLeast);
        std::string data;
        std::uint32_t bits = 0;
        int count = 0, size = kLeast + 1, next = kEnd + 1, prefix = -1;
        const auto emit = [&](int code) {
            bits |= static_cast<std::uint32_t>(code) << count;
            for (count += size; count >= 8; count -= 8, bits >>= 8)
                data += static_cast<char>(bits & 0xFF);
        };
        std::vector<std::array<int, 4>> table(kLargest);
        const auto restart = [&] {
            emit(kClear);
            std::ranges::fill(table, std::array{-1, -1, -1, -1});
            next = kEnd + 1;
            size = kLeast + 1;
        };
        restart();
        const int colour = frame % 4;
        for (long pixel = 0; pixel < long{width} * height; ++pixel) {
            if (prefix >= 0 && table[prefix][colour] >= 0) {
                prefix = table[prefix][colour];
                continue;
            }
            if (prefix >= 0) {
                emit(prefix);
                table[prefix][colour] = next;
                if (next++ == 1 << size)
                    ++size;
                if (next == kLargest)
                    restart();
            }
            prefix = colour;
        }
        emit(prefix);
        emit(kEnd);
        if (count > 0)
            data += static_cast<char>(bits & 0xFF);
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::string block = data.substr(at, 255);
            gif += static_cast<char>(block.size()) + block;
        }
        gif += '\0';
    }
    return gif + ';';
}

/// Two frames of 5 by 3, then bytes that are no block, which a decoder skips, and a frame of 65531 by 65276
/// with data for a few pixels.
inline std::string gifWithAHiddenFrame() {
    return {"\x47\x49\x46\x38\x39\x61\x05\x00\x03\xFF\xF1\x00\x00\xFF\x00\x00\xFF\xFF\x00\x00\x00\xFF\xFF\xFF"
            "\xFF\x21\xFF\x0B\x4E\x45\x54\x53\x43\x41\x50\x45\x32\x2E\x30\x03\x01\x00\x00\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x84\x8F\x59\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x8C\x8F\x59\x00\x9C\x8F\x59\x00"
            "\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x84\x8F\x59\x00"
            "\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\xFB\xFF\xFC\xFE\x00\x02\x03\x8C\x8F\x59\x00"
            "\x3B",
            145};
}

/// Four frames of 5 by 3, the last of which hides after its end code a frame of 65531 by 62972, with data for
/// a few pixels, among blocks that a decoder may take for data or for frames.
inline std::string gifWithAFrameAfterTheEnd() {
    return {"\x47\x49\x46\x38\x39\x61\x05\x00\x03\x00\xF1\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\x00\xFF\xFF\xFF"
            "\xFF\x21\xFF\x0B\x4E\x45\x54\x53\x43\x41\x50\x45\x32\x2E\x30\x03\x01\x00\x00\x00\x21\xFF\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x84\x8F\x59\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x8C\x8F\x59\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x94\x8F\x59\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x03\x9C\x8F\x59\x2D\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x00\x02\x01\x00\x00\x0C\x00\x21\xF9\x04\x00"
            "\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\xFB\xFF\xFC\xF5\x00\x02\x03\x8C\x8F\x59\x00\x3B",
            189};
}

} // namespace Testing
