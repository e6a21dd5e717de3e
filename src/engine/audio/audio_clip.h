#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound in memory: 16-bit stereo, the two sides interleaved.
class AudioClip {
public:
    /// The packaged .wav at a path without extension ("SoundSe/button"), shared while anyone holds it. Null
    /// when there is none; a damaged one is logged as an error too.
    static AudioClipPtr load(const std::string& path);
    /// Null unless the bytes are a .wav file.
    static AudioClipPtr decode(std::span<const std::uint8_t> wav);

    AudioClip(std::vector<std::int16_t> values, int rate);
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    /// The path that it was loaded from, if any.
    const std::string& name() const { return _name; }
    int rate() const { return _rate; }
    /// The length, counting a left and right pair as one sample.
    int samples() const { return static_cast<int>(_values.size() / 2); }

private:
    friend class Voice;

    std::vector<std::int16_t> _values;
    int _rate;
    std::string _name;
    unsigned _buffer = 0; ///< The output's copy, made when the clip first sounds.
    unsigned _output = 0; ///< Which opening of the output that copy belongs to.
};

} // namespace Engine
