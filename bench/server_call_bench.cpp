/*
 * Measures the processor time that the main thread spends on a server call, once for a heartbeat
 * and once for a boot answer swollen to hundreds of entries. The timer signs in, starts the call
 * as a routine and steps frames until it ends, leaving out the time spent waiting for errands. The
 * boot case must enlarge the player before it measures.
 */
#include "tests/support/online_test.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

using Engine::Json;
using Kavo::Pomu::App::PomuData;

constexpr int kGoods = 500;
constexpr int kCreatures = 200;

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Times what real calls to the local server cost the main thread: the frames, not the waits between them.
class CallTimer : Testing::OnlineTest {
public:
    CallTimer() { signIn(); }

    void measure(benchmark::State& state, Engine::Routine (*serverCall)()) {
        auto& caller = create().add<Engine::Component>();
        for (auto _ : state) {
            // Each stretch of work has its start subtracted and its end added. Readings of 5 and
            // 7, then 8 and 9, give -5 + 7 - 8 + 9 = 3 seconds.
            double spent = -threadSeconds();
            const Engine::Task task = caller.start(serverCall());
            while (task.running()) {
                spent += threadSeconds();
                Engine::Application::waitForErrands(std::chrono::duration<double>(1.0 / 60));
                spent -= threadSeconds();
                step();
            }
            state.SetIterationTime(spent + threadSeconds());
            if (PomuData::isApiError)
                return state.SkipWithError("the call failed");
        }
    }

    /// Gives the master tables, and every boot answer, a player far larger than the sample world allows.
    void enlargePlayer() {
        Json tables = Testing::sampleMasterTables();
        // The rewritten answers hold ids up to 500, so both tables get a row for each.
        for (int id = 1; id <= kGoods; ++id) {
            tables["prop"]["param"].push_back({{"id", id}});
            tables["chara"]["param"].push_back({{"id", id}});
        }
        PomuData::Init(DataMst::fromJson(tables));
        spoil("/api/boot/", {.rewrite = enlarged}, std::numeric_limits<int>::max());
    }

private:
    void TestBody() override {}

    // Sets the first `count` entries of every array in the record: ids from 1 up or, for
    // chara_names, the same name each time. Values that are not arrays stay as they are.
    static void fill(Json& record, int count) {
        for (auto& list : record.items())
            if (list.value().is_array())
                for (int id = 1; id <= count; ++id)
                    list.value()[id - 1] = list.key() == "chara_names" ? Json("A creature's name") : Json(id);
    }

    static std::string enlarged(const std::string& body) {
        Json answer = Json::parse(body);
        fill(answer["asset"]["prop"], kGoods);
        fill(answer["book"], kCreatures);
        return answer.dump();
    }
};

void MainThreadShareOfACall(benchmark::State& state) {
    CallTimer().measure(state, PomuData::CallHeartBeatAPI);
}
BENCHMARK(MainThreadShareOfACall)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void MainThreadShareOfALargeBoot(benchmark::State& state) {
    CallTimer timer;
    timer.enlargePlayer();
    timer.measure(state, PomuData::CallBootApi);
}
BENCHMARK(MainThreadShareOfALargeBoot)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
