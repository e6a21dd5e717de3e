/*
 * Plays a clip by the real-time clock: the position is the start sample plus the time since the
 * start multiplied by the clip's rate. The voice only makes the sound, and is not asked how far it
 * has come. While `_started` is set there is a clip, which lets the position code use it
 * unchecked.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voice.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(AudioClipPtr clip) {
    stop();
    _clip = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    // Counts afresh from here: the rounds played so far must not end the clip, nor may an ended one come
    // back.
    const bool playing = isPlaying();
    // Must be read before the start time, `_started` and `_loop` change, since it depends on all
    // three.
    _startSample = timeSamples();
    _startTime = Time::real();
    _started = playing;
    _loop = loop;
    if (playing)
        _voice->setLoop(loop);
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.F, 1.F);
    if (_voice)
        _voice->setVolume(_volume);
}

int AudioSource::timeSamples() const {
    if (!_started)
        return _startSample;
    // In a clip of 1000 samples, a looping position of 2300 wraps to 300.
    return isPlaying() ? static_cast<int>(std::fmod(unwrappedPosition(), _clip->samples())) : 0;
}

void AudioSource::setTimeSamples(int samples) {
    const bool playing = isPlaying();
    stop();
    // Set after `stop`, which zeroes it. A position outside the clip becomes 0.
    _startSample = _clip && samples > 0 && samples < _clip->samples() ? samples : 0;
    if (playing)
        play();
}

void AudioSource::play() {
    if (!_clip || _clip->samples() == 0 || isPlaying())
        return;
    // A clip that ran to its end still has `_started` set, and this then gives 0, so it plays from
    // the beginning again.
    _startSample = timeSamples();
    _startTime = Time::real();
    _started = true;
    _voice = std::make_unique<Voice>(*_clip, _startSample, _volume, _loop);
}

void AudioSource::stop() {
    _started = false;
    _startSample = 0;
    _voice.reset();
}

bool AudioSource::isPlaying() const {
    return _started && (_loop || unwrappedPosition() < _clip->samples());
}

// Not wrapped at the clip's end: half a second from sample 1000 at 44100 Hz gives 23050.
double AudioSource::unwrappedPosition() const {
    return _startSample + (Time::real() - _startTime) * _clip->rate();
}

} // namespace Engine
