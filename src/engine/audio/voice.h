#pragma once

#include "engine/audio/audio_clip.h"

namespace Engine {

/// A clip sounding on the open output, from construction to destruction. It may outlive the output. One that
/// the output cannot sound is a fault, logged and counted.
class Voice {
public:
    Voice(const AudioClip& clip, int fromSample, float volume, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    void setVolume(float volume);
    void setLoop(bool loop);

private:
    bool isConnected() const;
    void release();

    unsigned _output;
    unsigned _buffer = 0;
    unsigned _source = 0;
};

} // namespace Engine
