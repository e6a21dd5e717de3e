/*
 * Starts sounds on a loopback output until it refuses one, and checks that the refusal is logged
 * as exactly one fault. The loop's limit of 1000 only keeps it from running for ever.
 */
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

using Voices = Testing::EngineTest;

TEST_F(Voices, ASoundThatTheOutputCannotPlayIsAFault) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    const auto clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(2 * 4410, 100), 44100);
    const int faultsBefore = Log::faultCount();
    std::vector<Handle<AudioSource>> sources;
    for (int count = 0; Log::faultCount() == faultsBefore && count < 1000; ++count) {
        sources.push_back(create().add<AudioSource>());
        sources.back()->setClip(clip);
        sources.back()->play();
    }
    EXPECT_EQ(Log::faultCount(), faultsBefore + 1) << "the output took every sound";
    expectedFaults = 1;

    // The lost voice lets go of what it had, and a source that was freed plays again.
    sources.front()->stop();
    // Stopping the first source frees a voice, so the refused one can now play without a second
    // fault.
    sources.back()->stop();
    sources.back()->play();
    EXPECT_EQ(Log::faultCount(), faultsBefore + 1);
}

} // namespace
