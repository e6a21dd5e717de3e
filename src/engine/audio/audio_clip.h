#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound: 16-bit stereo, the two sides interleaved. Packaged music stays on disk until it is played.
class AudioClip {
public:
    /// The packaged .wav at a path without extension ("SoundSe/button"), shared while anyone holds it. Null
    /// when there is none; a damaged one is logged as an error too.
    static AudioClipPtr load(const std::string& path);
    /// Null unless the bytes are a .wav file.
    static AudioClipPtr decode(std::span<const std::uint8_t> wav);

    AudioClip(std::vector<std::int16_t> values, int rate);
    AudioClip(const AudioClip&) = delete;

    /// The path that it was loaded from, if any.
    const std::string& name() const { return _name; }
    int rate() const { return _rate; }
    /// The length, counting a left and right pair as one sample.
    int samples() const { return _samples; }
    /// Empty if the file of packaged music can no longer be read.
    std::vector<std::int16_t> values() const;

private:
    std::vector<std::int16_t> _values;
    int _samples;
    int _rate;
    std::string _name;
};

} // namespace Engine
