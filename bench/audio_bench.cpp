#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kLongestTune = "SoundBgm/bgm_sound_main";

/// The main thread's part of loading the game's longest tune, as the start-up does.
void LongTuneLoad(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::AudioClip::load(kLongestTune));
}
BENCHMARK(LongTuneLoad)->Unit(benchmark::kMillisecond);

/// The sound's part of the frame that starts the tune, or seeks in it, long after it was loaded.
void LongTuneStart(benchmark::State& state) {
    Engine::AudioOutput output(Engine::AudioOutput::Kind::Loopback);
    const Engine::AudioClipPtr tune = Engine::AudioClip::load(kLongestTune);
    if (!tune) {
        state.SkipWithError("the tune is not built");
        return;
    }
    benchmark::DoNotOptimize(tune->samples());
    for (auto _ : state)
        const Engine::Voice voice(*tune, 0, 1, true);
}
BENCHMARK(LongTuneStart)->Unit(benchmark::kMillisecond);

} // namespace
