#include "tests/journeys/journey.h"

#include <benchmark/benchmark.h>

namespace {

/// Goods on all eight positions, all twelve creatures at play, and every footprint.
void fillDome(Standins::Player& player) {
    constexpr int kPawPrint = 700010001;
    player.dome.motions = {404, 604, 1104, 1209, 1710, 301, 104, 500};
    player.dome.footprints.fill(kPawPrint);
    for (const int motion : player.dome.motions)
        player.goods.try_emplace(300000001 + motion / 100 * 10000);
    for (int creature = 1; creature <= 12; ++creature)
        player.book.try_emplace(100000001 + creature * 10000);
}

/// The real game, at home with a full dome.
class FullHome : Testing::Journey {
public:
    FullHome() { arriveAsGuest(fillDome); }

    /// Plays the script, and gives the median milliseconds of the drawn frames that follow.
    double drawnAfter(std::string_view script) {
        constexpr int kFrames = 300;
        play(script);
        play("run 120");
        std::vector<double> milliseconds = game().draw(kFrames);
        std::ranges::sort(milliseconds);
        return milliseconds[kFrames / 2];
    }

    using Journey::game;

private:
    void TestBody() override {}
};

/// The time is that of an undrawn frame, and the counters those of drawn ones. They share a benchmark
/// because a process can start the game only once.
void FullDomeFrame(benchmark::State& state) {
    FullHome home;
    for (auto _ : state)
        home.game().run(1);
    state.counters["home_ms"] = home.drawnAfter("");
    state.counters["zoomed_ms"] = home.drawnAfter("pinch 253 450 400");
    state.counters["menu_ms"] = home.drawnAfter("pinch 253 450 -400\npress Menu");
    state.counters["book_ms"] = home.drawnAfter("press Book\npress Slot0");
}
BENCHMARK(FullDomeFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
