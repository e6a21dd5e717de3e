#pragma once

#include "tools/sound/wav.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Movie {

/// Writes an .mp4 file of MPEG-4 pictures and AAC sound. Every failure throws std::runtime_error.
class Encoder {
public:
    /// The width and the height must be even. The soundtrack (see Sound::readWav) repeats for as long as the
    /// pictures last and fades out at their end; without one the movie has no sound. A `container` of "m4v"
    /// writes the bare pictures, with no times and no sound, as a camera may.
    Encoder(const std::filesystem::path& file, int width, int height, int framesPerSecond,
            Sound::Samples soundtrack = {}, const char* container = "mp4");
    ~Encoder();

    /// Takes width x height RGBA pixels, top row first.
    void addFrame(std::span<const std::uint8_t> rgba);

    /// Completes the file, which cannot be played without this.
    void finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Movie
