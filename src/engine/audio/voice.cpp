/*
 * Sounds a clip through an OpenAL source and buffer of its own. The voice remembers the number of
 * the output it was made under and touches OpenAL only while that number is current, so after the
 * output closes its calls do nothing.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

#include <AL/al.h>
#include <fmt/format.h>

namespace Engine {

Voice::Voice(const AudioClip& clip, int fromSample, float volume, bool loop)
    : _output(AudioOutput::current()) {
    if (!isConnected())
        return;
    // Clears any earlier error, so that the check at the end sees only this voice's.
    alGetError();
    const std::span<const std::int16_t> values = clip.values();
    alGenBuffers(1, &_buffer);
    // The size is in bytes, 4 for each whole pair: 2000 values make 1000 pairs, or 4000 bytes.
    alBufferData(_buffer, AL_FORMAT_STEREO16, values.data(), static_cast<ALsizei>(values.size() / 2 * 4),
                 clip.rate());
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
    alSourcei(_source, AL_SAMPLE_OFFSET, fromSample);
    setVolume(volume);
    setLoop(loop);
    alSourcePlay(_source);
    // Such as when every source is taken: the sound is lost, which a test must hear of.
    if (const ALenum failure = alGetError(); failure != AL_NO_ERROR) {
        Log::fault(fmt::format("A sound cannot play: {} {}", alGetString(failure), clip.name()));
        release();
    }
}

Voice::~Voice() {
    // Under a later output the same numbers may name other objects, which must not be deleted.
    if (isConnected())
        release();
}

// The source goes first, because OpenAL refuses to delete a buffer that is still attached to one.
// Zeroing `_output` keeps the destructor from releasing twice.
void Voice::release() {
    if (_source != 0)
        alDeleteSources(1, &_source);
    alDeleteBuffers(1, &_buffer);
    _output = 0;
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
