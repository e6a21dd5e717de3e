#pragma once

#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace Kavo::Common::Components {

/// The sound manager, which outlives every scene. Channel 0 plays the music and 1 to 4 the effects; whatever
/// starts fades in over ten frames. A channel number out of range is ignored.
class MainAudio : public Engine::Component {
public:
    static constexpr int CHANNEL_MAX = 5;

    /// Creates the manager at first use.
    static MainAudio& GetInstance();
    static bool isAlive();

    /// The loudest that the music and the effects get, 0 to 1. Setting one stores it and is heard at once.
    float volumeMaxAll() const { return _volumeMaxAll; }
    void setVolumeMaxAll(float volume);
    float volumeSeMaxAll() const { return _volumeSeMaxAll; }
    void setVolumeSeMaxAll(float volume);

    /// A path that names no clip caches silence.
    void CacheFromResource(int idx, const std::string& path);

    /// Fades the music over to a cached clip, unless that is the one playing. The last request wins.
    void Play(int index, bool loop);
    Engine::Routine _Play(int index, bool loop);
    /// Replaces what an effect channel plays.
    void PlayOneShot(Engine::AudioClipPtr clip, int channel, bool is_loop);
    /// Throws for a number that is not cached.
    void PlayOneShot(int index, int channel, bool is_loop);
    /// Fades the channel out and stops it.
    Engine::Routine Stop(int channel);

    /// A fade-in gives way to a fade-out that begins meanwhile.
    Engine::Routine VolumeOn(int channel);
    Engine::Routine VolumeOff(int channel);

    void MuteOn();
    /// Goes on with what muting stopped, and nothing else.
    void MuteOff();

    bool isPlaying(int channel) const;
    /// The cached clip that `Play` put on the channel, or -1.
    int isPlayingIndex(int channel) const;

    void PauseAudio();
    /// Goes on with what the pause interrupted, and nothing else.
    void ResumeAudio();

protected:
    void onCreate() override;
    void onPause(bool paused) override;

private:
    struct ChannelInfo {
        std::optional<int> audioTimeSamples; ///< Where a pause interrupted the channel.
        int playIndex = -1;
        int wantedIndex = -1; ///< What was last asked for; `playIndex` follows after the fade-out.
        int fadeOuts = 0;     ///< How many have begun.
        bool isMuted = false; ///< Muting stopped it while it played.
        Engine::Handle<Engine::AudioSource> source;
    };

    const Engine::AudioClipPtr& cached(int index) const;
    void startSilently(int channel, Engine::AudioClipPtr clip, bool loop);
    float maximumOf(int channel) const { return channel == 0 ? _volumeMaxAll : _volumeSeMaxAll; }

    static Engine::Handle<MainAudio> sInst;
    static Engine::Handle<Engine::SceneObject> sInstGObj;

    float _volumeMaxAll = 1;
    float _volumeSeMaxAll = 1;
    std::unordered_map<int, Engine::AudioClipPtr> _cacheClipDic;
    bool _isMuting = false;
    std::array<ChannelInfo, CHANNEL_MAX> _channelInfo;
};

} // namespace Kavo::Common::Components
