/*
 * Plays sounds on a fixed set of channels, where channel 0 is for music and the rest for one-shot
 * sounds. A sound starts at volume 0 and a coroutine raises it frame by frame; changing the music
 * or stopping a channel fades it out first. Other calls can come between those frames, so the
 * coroutines check wantedIndex or fadeOuts after waiting and give up if a later call has taken
 * over. Muting and pausing stop the sources but note which ones to start again.
 */
#include "common/components/main_audio.h"

#include "common/components/volume_prefs.h"
#include "common/utils/debug.h"
#include "engine/scene/world.h"

namespace Kavo::Common::Components {

using namespace Engine;

namespace {

constexpr int kMusic = 0;
constexpr float kFadeFrames = 10;

bool isChannel(int channel) {
    return channel >= 0 && channel < MainAudio::CHANNEL_MAX;
}

} // namespace

Handle<MainAudio> MainAudio::sInst;
Handle<SceneObject> MainAudio::sInstGObj;

// The object and the component are tracked separately, so if just the component is gone, a new one
// goes onto the same object. The volumes come from the saved preferences.
MainAudio& MainAudio::GetInstance() {
    if (!sInst) {
        if (!sInstGObj)
            sInstGObj = World::lasting().createChild("MainAudio");
        sInst = sInstGObj->add<MainAudio>();
        sInst->_volumeMaxAll = BGMPrefs::volume();
        sInst->_volumeSeMaxAll = SEPrefs::volume();
    }
    return *sInst;
}

// Unlike GetInstance, this doesn't create an instance by asking.
bool MainAudio::isAlive() {
    return static_cast<bool>(sInst);
}

void MainAudio::onCreate() {
    for (ChannelInfo& info : _channelInfo)
        info.source = object().add<AudioSource>();
}

void MainAudio::onPause(bool paused) {
    if (paused)
        PauseAudio();
    else
        ResumeAudio();
}

void MainAudio::setVolumeMaxAll(float volume) {
    _volumeMaxAll = volume;
    BGMPrefs::setVolume(volume);
    _channelInfo[kMusic].source->setVolume(volume);
}

void MainAudio::setVolumeSeMaxAll(float volume) {
    _volumeSeMaxAll = volume;
    SEPrefs::setVolume(volume);
    for (int channel = kMusic + 1; channel < CHANNEL_MAX; ++channel)
        _channelInfo[channel].source->setVolume(volume);
}

void MainAudio::CacheFromResource(int idx, const std::string& path) {
    _cacheClipDic[idx] = AudioClip::load(path);
}

const AudioClipPtr& MainAudio::cached(int index) const {
    const auto found = _cacheClipDic.find(index);
    // CacheFromResource must have run for an index before it is played.
    if (found == _cacheClipDic.end())
        throw std::out_of_range(fmt::format("sound {} is not cached", index));
    return found->second;
}

void MainAudio::Play(int index, bool loop) {
    start(_Play(index, loop));
}

Routine MainAudio::_Play(int index, bool loop) {
    ChannelInfo& music = _channelInfo[kMusic];
    if (_isMuting) {
        // Forgets the old music as well, so that MuteOff doesn't bring it back after a different
        // piece was asked for.
        music.playIndex = music.wantedIndex = -1;
        music.isMuted = false;
        co_return;
    }
    // Asking again for the music already wanted leaves it, or its fade, undisturbed.
    if (std::exchange(music.wantedIndex, index) == index)
        co_return;
    co_await VolumeOff(kMusic);
    // If Play(5) is followed by Play(3) during the fade, the wanted index is 3 and the call for 5
    // ends here.
    if (music.wantedIndex != index)
        co_return;
    music.playIndex = index;
    startSilently(kMusic, cached(index), loop);
    co_await VolumeOn(kMusic);
}

void MainAudio::PlayOneShot(AudioClipPtr clip, int channel, bool is_loop) {
    // Music is refused because it has to go through _Play, which keeps wantedIndex and playIndex
    // up to date.
    if (channel == kMusic || !isChannel(channel) || _isMuting)
        return;
    startSilently(channel, std::move(clip), is_loop);
    start(VolumeOn(channel));
}

void MainAudio::PlayOneShot(int index, int channel, bool is_loop) {
    // The lookup comes first, so an index that isn't cached throws even while muted.
    PlayOneShot(cached(index), channel, is_loop);
}

void MainAudio::startSilently(int channel, AudioClipPtr clip, bool loop) {
    // A position saved by PauseAudio belongs to the old clip; ResumeAudio would apply it to the
    // new one.
    _channelInfo[channel].audioTimeSamples.reset();
    AudioSource& source = *_channelInfo[channel].source;
    source.setClip(std::move(clip));
    source.setLoop(loop);
    source.setVolume(0);
    source.play();
}

Routine MainAudio::Stop(int channel) {
    if (!isChannel(channel))
        co_return;
    Debug::Log(fmt::format("SOUND Stop : {}", channel));
    ChannelInfo& info = _channelInfo[channel];
    info.wantedIndex = -1;
    co_await VolumeOff(channel);
    // Music requested during the fade has set wantedIndex again, and must not be stopped.
    if (info.wantedIndex != -1)
        co_return;
    info.playIndex = -1;
    info.audioTimeSamples.reset();
    info.isMuted = false;
    info.source->stop();
}

Routine MainAudio::VolumeOn(int channel) {
    if (!isChannel(channel))
        co_return;
    const ChannelInfo& info = _channelInfo[channel];
    const float maximum = std::min(maximumOf(channel), 1.F);
    // VolumeOff raises this count, so a different value after a frame shows that a fade-out has
    // begun since.
    const int fadeOutsBefore = info.fadeOuts;
    while (info.source->volume() < maximum) {
        co_await NextFrame{};
        // The two would undo each other's steps, and neither would ever end.
        if (info.fadeOuts != fadeOutsBefore)
            co_return;
        // A maximum of 0.5 rises by 0.05 a frame, over about ten frames. The line after the loop
        // removes any overshoot.
        info.source->setVolume(info.source->volume() + maximum / kFadeFrames);
    }
    info.source->setVolume(maximum);
}

Routine MainAudio::VolumeOff(int channel) {
    if (!isChannel(channel))
        co_return;
    ChannelInfo& info = _channelInfo[channel];
    const float maximum = maximumOf(channel);
    ++info.fadeOuts;
    // With a maximum of 0 the step would be 0 and the loop could not end, so the volume is then
    // cut at once.
    while (maximum > 0 && info.source->volume() > 0) {
        co_await NextFrame{};
        info.source->setVolume(info.source->volume() - maximum / kFadeFrames);
    }
    info.source->setVolume(0);
}

void MainAudio::MuteOn() {
    Debug::Log("SOUND MUTE:ON");
    _isMuting = true;
    for (ChannelInfo& info : _channelInfo) {
        // Keeping an earlier mark lets MuteOn be called twice: the second time the sources are
        // already stopped.
        info.isMuted = info.isMuted || info.source->isPlaying();
        info.audioTimeSamples.reset();
        info.source->stop();
    }
}

void MainAudio::MuteOff() {
    Debug::Log("SOUND MUTE:OFF");
    _isMuting = false;
    for (ChannelInfo& info : _channelInfo) {
        // The mark is cleared as it is read, so a second MuteOff doesn't start the sound again.
        if (std::exchange(info.isMuted, false))
            info.source->play();
    }
}

bool MainAudio::isPlaying(int channel) const {
    return isChannel(channel) && _channelInfo[channel].source->isPlaying();
}

int MainAudio::isPlayingIndex(int channel) const {
    // PlayOneShot doesn't set playIndex, so this tells of music started by Play, not of one-shot
    // sounds.
    return isChannel(channel) ? _channelInfo[channel].playIndex : -1;
}

void MainAudio::PauseAudio() {
    for (ChannelInfo& info : _channelInfo) {
        if (info.source->isPlaying()) {
            // The saved position also marks the channel for ResumeAudio. A second pause finds the
            // source stopped and leaves the position alone.
            info.audioTimeSamples = info.source->timeSamples();
            info.source->stop();
        }
    }
}

void MainAudio::ResumeAudio() {
    if (_isMuting)
        return;
    for (int channel = 0; channel < CHANNEL_MAX; ++channel) {
        ChannelInfo& info = _channelInfo[channel];
        // Emptied as it is taken, so a repeated resume doesn't set the sound back.
        const std::optional<int> position = std::exchange(info.audioTimeSamples, std::nullopt);
        if (!position)
            continue;
        info.source->setTimeSamples(*position);
        // Starts silent, because VolumeOn climbs from the present volume.
        info.source->setVolume(0);
        info.source->play();
        start(VolumeOn(channel));
    }
}

} // namespace Kavo::Common::Components
