#pragma once

#include <filesystem>
#include <vector>

namespace Sound {

inline constexpr int kRate = 44100;

/// One instant of stereo sound, each side from -1 to 1.
struct Frame {
    float left = 0;
    float right = 0;
};

using Samples = std::vector<Frame>;

/// Writes 16-bit stereo at kRate. Throws when the file cannot be written.
void writeWav(const std::filesystem::path& file, const Samples& samples);

/// Reads what writeWav wrote. Throws on anything else.
Samples readWav(const std::filesystem::path& file);

} // namespace Sound
