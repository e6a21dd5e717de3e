#pragma once

#include "engine/assets/background_job.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound: 16-bit stereo, the two sides interleaved, in memory while anyone holds it: a minute of music is
/// some ten megabytes.
class AudioClip {
public:
    /// The packaged .wav at a path without extension ("SoundSe/button"), shared while anyone holds it. Null
    /// when there is none. It is decoded once, on a loading thread, and what asks for its samples before then
    /// waits; a damaged one is logged as an error and has no samples.
    static AudioClipPtr load(const std::string& path);
    /// Null unless the bytes are a .wav file.
    static AudioClipPtr decode(std::span<const std::uint8_t> wav);

    AudioClip(std::vector<std::int16_t> values, int rate);
    AudioClip(const AudioClip&) = delete;

    /// The path that it was loaded from, if any.
    const std::string& name() const { return _name; }
    int rate() const { return sound().rate; }
    /// The length, counting a left and right pair as one sample.
    int samples() const { return static_cast<int>(sound().values.size() / 2); }
    std::span<const std::int16_t> values() const { return sound().values; }

private:
    struct Sound {
        std::vector<std::int16_t> values;
        int rate = 0;
    };

    explicit AudioClip(std::string name);
    const Sound& sound() const;

    std::string _name;
    Sound _sound;
    std::optional<BackgroundJob<Sound>> _decoding;
};

} // namespace Engine
