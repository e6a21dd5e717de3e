#include "engine/frame.h"
#include "engine/ui/hit_test.h"
#include "tests/support/row_list.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// A frame in which a list moves by a third of a row and is laid out, to and fro in the middle of its rows.
void ScrollAList(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    auto& list = Testing::addRowList<Quilldeck::Scroller::Limited::ItemControllerLimited>();
    list.Init(Testing::numbers(rows));
    list.SetPage(rows / 2);
    stepFrame(Draw::IfNeeded);

    const float middle = list.AnchoredPosition();
    int frame = 0;
    for (auto _ : state) {
        list.setAnchoredPosition(middle - 33.F * static_cast<float>(std::abs(frame++ % 200 - 100)));
        stepFrame(Draw::IfNeeded);
        benchmark::DoNotOptimize(Ui::HitTest());
    }
    World::clear();
}
BENCHMARK(ScrollAList)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
