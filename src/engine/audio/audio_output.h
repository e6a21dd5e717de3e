#pragma once

#include <vector>

namespace Engine {

/// Where sound goes while this object lives. Without one, sources play on in silence. One at a time.
class AudioOutput {
public:
    enum class Kind {
        Speakers, ///< The system's default device.
        Loopback, ///< Mixes only when `hear` asks.
    };

    static constexpr int kLoopbackRate = 44100;

    explicit AudioOutput(Kind kind = Kind::Speakers);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// False on a machine without a sound device.
    bool isOpen() const { return _context != nullptr; }

    /// The next `samples` of a loopback's mix, left and right interleaved.
    std::vector<float> hear(int samples);

    /// Stops the open output's mixer, which otherwise goes on mixing silence, or starts it again.
    static void setSuspended(bool suspended);

    /// A number that no other opening has had, or 0 while no output is open.
    static unsigned current();

private:
    void* _device = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
