/*
 * Plays music and effects into a loopback output and judges them by the loudness of the mix. Clips
 * of constant level are written as WAV files and cached under a number; the tests then start,
 * stop, mute or pause them and listen for some frames. Channel 0 carries the music, the others
 * carry effects. Sixty frames make a second and a fade takes about ten, which is where the frame
 * counts come from.
 */
#include "common/components/main_audio.h"

#include "common/components/volume_prefs.h"
#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "tests/support/engine_test.h"
#include "tests/support/loudness.h"
#include "tools/sound/wav.h"

using namespace Engine;
using namespace Kavo::Common::Components;

namespace {

constexpr float kSteady = .2F, kFirstHalf = .3F, kSecondHalf = .5F, kEffect = .1F, kClose = .01F;

/// Each clip holds a level of its own, so the mix tells which is heard and how loud.
class MainAudioTest : public Testing::EngineTest {
protected:
    MainAudioTest() {
        Resources::setFolder(dataFolder.path());
        Sound::Samples halves(Sound::kRate, {kFirstHalf, kFirstHalf});
        halves.resize(2 * Sound::kRate, {kSecondHalf, kSecondHalf});
        cache(0, Sound::Samples(Sound::kRate, {kSteady, kSteady}));
        cache(1, halves);
        cache(2, Sound::Samples(Sound::kRate / 2, {kEffect, kEffect}));
        // Or the first music would wait for the empty channel to fade out.
        finish(audio.Stop(0));
    }

    void cache(int index, const Sound::Samples& samples) {
        Sound::writeWav(dataFolder / (std::to_string(index) + ".wav"), samples);
        audio.CacheFromResource(index, std::to_string(index));
    }

    /// The level heard in the last of so many frames.
    float listen(int frames) {
        float level = 0;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            level = Testing::loudness(output);
        }
        return level;
    }

    void goAway() {
        Application::setPaused(true);
        // The first reading drains what was mixed before the pause; the second must be silent. The
        // clock then moves on by 50 rounds of the two-second clip and 0.7 seconds, so a track that
        // ran on meanwhile would come back at a different place.
        Testing::loudness(output);
        EXPECT_NEAR(Testing::loudness(output), 0, kClose);
        clock->advance(100.7);
        Application::setPaused(false);
    }

    AudioOutput output{AudioOutput::Kind::Loopback};
    MainAudio& audio = MainAudio::GetInstance();
};

TEST_F(MainAudioTest, ATrackAskedForWhileItFadesOutComesBack) {
    audio.Play(0, true);
    for (const bool stopping : {true, false}) {
        listen(30);
        audio.start(stopping ? audio.Stop(0) : audio._Play(1, true));
        // Two frames leave the fade-out unfinished, so Play has to turn it round instead of taking
        // the track for one that plays already.
        listen(2);
        audio.Play(0, true);
        EXPECT_NEAR(listen(30), kSteady, kClose) << stopping;
        EXPECT_EQ(audio.isPlayingIndex(0), 0);
    }
}

TEST_F(MainAudioTest, MusicFadesInLoopsAndFadesOverToAnotherTrack) {
    audio.Play(0, true);
    // Five frames are half of the fade-in. After 90 more the one-second clip has run out, so the
    // level shows that it loops.
    EXPECT_NEAR(listen(5), kSteady / 2, kClose);
    EXPECT_NEAR(listen(90), kSteady, kClose);
    // Asking for the track that is playing must not restart it: a new fade-in would be at half
    // volume after five frames.
    audio.Play(0, true);
    EXPECT_NEAR(listen(5), kSteady, kClose);

    audio.Play(1, true);
    // The old track fades out before the new one starts. Overlapping fades would give 0.1 + 0.15 =
    // 0.25 here instead of 0.1.
    EXPECT_NEAR(listen(5), kSteady / 2, kClose);
    EXPECT_NEAR(listen(20), kFirstHalf, kClose);
    EXPECT_EQ(audio.isPlayingIndex(0), 1);

    audio.start(audio.Stop(0));
    EXPECT_NEAR(listen(13), 0, kClose);
    EXPECT_FALSE(audio.isPlaying(0));
    audio.Play(1, true);
    EXPECT_NEAR(listen(12), kFirstHalf, kClose);
}

TEST_F(MainAudioTest, LongMusicIsReadOnceAndHeardAtEachPlayAndSeek) {
    cache(3, Sound::Samples(12 * Sound::kRate, {kSecondHalf, kSecondHalf}));
    Application::waitForErrands(std::chrono::seconds(10));
    // With the file gone, later plays and the seek after a pause have to use what was already
    // read.
    std::filesystem::remove(dataFolder / "3.wav");
    for (int round = 0; round < 2; ++round) {
        audio.Play(3, true);
        EXPECT_NEAR(listen(15), kSecondHalf, kClose);
        goAway();
        EXPECT_NEAR(listen(15), kSecondHalf, kClose);
        finish(audio.Stop(0));
    }
}

TEST_F(MainAudioTest, ASwitchInTheMiddleOfAFadeInIsNotStuck) {
    audio.Play(0, true);
    listen(5);
    audio.Play(1, true);
    EXPECT_NEAR(listen(25), kFirstHalf, kClose);
}

TEST_F(MainAudioTest, EffectsMixWithTheMusicAtTheirOwnVolume) {
    audio.Play(0, true);
    audio.PlayOneShot(2, 1, false);
    EXPECT_NEAR(listen(12), kSteady + kEffect, kClose);
    audio.setVolumeMaxAll(.5F);
    EXPECT_NEAR(listen(1), kSteady / 2 + kEffect, kClose);
    audio.setVolumeSeMaxAll(0);
    EXPECT_NEAR(listen(1), kSteady / 2, kClose);
    EXPECT_EQ(Prefs::getInt("BgmVolume"), 50);
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Prefs::getInt("SeVolume", -1), 0);
}

TEST_F(MainAudioTest, ResumeGoesOnWhereThePauseInterrupted) {
    audio.Play(1, true);
    EXPECT_NEAR(listen(65), kSecondHalf, kClose);
    goAway();
    EXPECT_NEAR(listen(5), kSecondHalf / 2, kClose);
    // 65 frames before the pause and 45 after it make 110, still in the second half of the
    // 120-frame clip; 20 more pass its end and reach the first half again. Had the clip run on for
    // 0.7 seconds, the first half would be heard here already.
    EXPECT_NEAR(listen(40), kSecondHalf, kClose);
    EXPECT_NEAR(listen(20), kFirstHalf, kClose);
}

TEST_F(MainAudioTest, ResumeLeavesAloneWhatHadEndedOrBeenStopped) {
    audio.Play(0, true);
    audio.PlayOneShot(2, 1, false);
    listen(12);
    goAway();
    listen(12);
    audio.start(audio.Stop(0));
    listen(30);
    // The first return had both sounds to resume. Since then the half-second effect has ended and
    // the music was stopped, so nothing remembered from that time may start them again.
    goAway();
    EXPECT_NEAR(listen(12), 0, kClose);
    EXPECT_FALSE(audio.isPlaying(0) || audio.isPlaying(1));
}

TEST_F(MainAudioTest, NothingStartsWhileMutedOrOnAWrongChannelOrClip) {
    audio.PlayOneShot(2, 0, false);
    audio.PlayOneShot(2, 5, false);
    audio.CacheFromResource(3, "missing");
    audio.PlayOneShot(3, 1, false);
    EXPECT_THROW(audio.PlayOneShot(9, 1, false), std::out_of_range);
    EXPECT_NEAR(listen(12), 0, kClose);

    audio.Play(0, true);
    listen(12);
    audio.MuteOn();
    audio.PlayOneShot(2, 1, false);
    EXPECT_NEAR(listen(12), 0, kClose);
    // An effect held back by muting would still be sounding now, 14 frames into its 30, and would
    // raise the level above the music.
    audio.MuteOff();
    EXPECT_NEAR(listen(2), kSteady, kClose);
}

TEST_F(MainAudioTest, UnmutingBringsBackOnlyWhatMutingSilenced) {
    audio.PlayOneShot(2, 1, false);
    audio.Play(1, true);
    listen(60);
    audio.start(audio.Stop(0));
    // This effect loops on channel 2. The one on channel 1 ended long ago and the music is fading
    // out, so it alone may return after muting, and a second effect would double the level.
    audio.PlayOneShot(2, 2, true);
    listen(20);
    audio.MuteOn();
    EXPECT_NEAR(listen(2), 0, kClose);
    audio.MuteOff();
    EXPECT_NEAR(listen(12), kEffect, kClose);
    EXPECT_FALSE(audio.isPlaying(0) || audio.isPlaying(1));
}

TEST_F(MainAudioTest, EveryStoredVolumeComesBackTheSame) {
    EXPECT_EQ(Prefs::getInt("BgmVolume"), 100);
    for (int percent = 0; percent <= 100; ++percent) {
        Prefs::setInt("BgmVolume", percent);
        audio.setVolumeMaxAll(BGMPrefs::volume());
        EXPECT_EQ(Prefs::getInt("BgmVolume"), percent);
    }
    // A fraction of a percent is cut off, not rounded: 35.9 is stored as 35. Whole percentages
    // must still survive the way through a float, as the loop checks.
    SEPrefs::setVolume(.359F);
    EXPECT_EQ(Prefs::getInt("SeVolume"), 35);
}

} // namespace
