/*
 * Stores stereo sound as a 16-bit PCM WAV file and loads it back. Both directions build the header
 * with headerFor, so a file is accepted only if its first 44 bytes match what the writer would
 * produce for that file size.
 */
#include "tools/sound/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Sound {
namespace {

static_assert(std::endian::native == std::endian::little,
              "The header and the samples are written as they lie");

constexpr std::uint16_t kFrameBytes = 4;
constexpr float kFullScale = 32767;

// Member order and sizes are the file layout, 44 bytes without padding.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = kRate;
    std::uint32_t bytesPerSecond = kRate * kFrameBytes;
    std::uint16_t frameBytes = kFrameBytes;
    std::uint16_t bits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};

Header headerFor(std::uint32_t dataBytes) {
    // The RIFF size leaves out the first 8 bytes: 400 data bytes give 436.
    return {.riffBytes = dataBytes + std::uint32_t{sizeof(Header) - 8}, .dataBytes = dataBytes};
}

} // namespace

void writeWav(const std::filesystem::path& file, const Samples& samples) {
    std::vector<std::int16_t> values;
    values.reserve(samples.size() * 2);
    // Clamping comes first because a louder sample would not fit 16 bits. 0.5 scales to 16383.5
    // and rounds to 16384.
    for (const Frame& frame : samples)
        for (const float side : {frame.left, frame.right})
            values.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(side, -1.f, 1.f) * kFullScale)));

    const Header header = headerFor(samples.size() * kFrameBytes);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(values.data()), header.dataBytes);
    // Flushing here lets a late write error throw; the destructor would swallow it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

Samples readWav(const std::filesystem::path& file) {
    Header header;
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stream is tested first, so the subtraction cannot wrap on a file shorter than the
    // header.
    if (!in || header != headerFor(std::filesystem::file_size(file) - sizeof header))
        throw std::runtime_error(file.string() + " is not a rendered score");

    Samples samples(header.dataBytes / kFrameBytes);
    for (Frame& frame : samples) {
        std::int16_t sides[2] = {};
        in.read(reinterpret_cast<char*>(sides), sizeof sides);
        frame = {sides[0] / kFullScale, sides[1] / kFullScale};
    }
    return samples;
}

} // namespace Sound
