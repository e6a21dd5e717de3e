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
    explicit FullHome(std::string_view script) {
        arriveAsGuest(fillDome);
        play(script);
        // Popups settle, and the first drawn frames compile the shaders.
        play("run 120\ndraw 10");
    }

    using Journey::game;

private:
    void TestBody() override {}
};

/// The processor time is the main thread's: the share that more cores do not shorten.
void DrawnFrame(benchmark::State& state, const char* script) {
    FullHome home(script);
    for (auto _ : state)
        home.game().draw(1);
}
BENCHMARK_CAPTURE(DrawnFrame, Home, "")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Menu, "press Menu")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Book, "press Menu\npress Book")->Iterations(600)->Unit(benchmark::kMillisecond);

void UndrawnFrame(benchmark::State& state) {
    FullHome home("");
    for (auto _ : state)
        home.game().run(1);
}
BENCHMARK(UndrawnFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
