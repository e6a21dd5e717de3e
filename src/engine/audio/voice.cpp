#include "engine/audio/voice.h"

#include "engine/audio/audio_output.h"

#include <AL/al.h>

namespace Engine {

Voice::Voice(AudioClipPtr clip, int fromSample, float volume, bool loop)
    : _clip(std::move(clip)), _output(AudioOutput::current()) {
    if (!isConnected())
        return;
    if (_clip->_output != _output) {
        _clip->_output = _output;
        alGenBuffers(1, &_clip->_buffer);
        alBufferData(_clip->_buffer, AL_FORMAT_STEREO16, _clip->_values.data(), _clip->samples() * 4,
                     _clip->rate());
    }
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_clip->_buffer));
    alSourcei(_source, AL_SAMPLE_OFFSET, fromSample);
    setVolume(volume);
    setLoop(loop);
    alSourcePlay(_source);
}

Voice::~Voice() {
    if (isConnected())
        alDeleteSources(1, &_source);
}

void Voice::setVolume(float volume) {
    if (isConnected())
        alSourcef(_source, AL_GAIN, volume);
}

void Voice::setLoop(bool loop) {
    if (isConnected())
        alSourcei(_source, AL_LOOPING, loop);
}

bool Voice::isConnected() const {
    return _output != 0 && _output == AudioOutput::current();
}

} // namespace Engine
