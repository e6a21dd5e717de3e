#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class Voice;

/// Plays one clip at a time. Its position follows the engine's real-time clock and not the sound device, so a
/// run behaves the same with and without one.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return _clip; }
    /// Stops what was playing.
    void setClip(AudioClipPtr clip);

    bool loop() const { return _loop; }
    void setLoop(bool loop);

    float volume() const { return _volume; }
    /// Kept within 0 and 1.
    void setVolume(float volume);

    /// The position in samples.
    int timeSamples() const;
    void setTimeSamples(int samples);

    /// Starts from the current position; does nothing without a clip.
    void play();
    /// Also rewinds, as reaching the end does.
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    double unwrappedPosition() const;

    AudioClipPtr _clip;
    bool _loop = false;
    bool _started = false;
    float _volume = 1;
    int _startSample = 0;
    double _startTime = 0;
    std::unique_ptr<Voice> _voice;
};

} // namespace Engine
