/*
 * Measures two costs of game entities: sending a message to an entity and dispatching it, with the
 * allocations that takes, and one update of a thousand entities that each run three state
 * routines. Both benchmarks build their entities under the world's top and clear the world when
 * done, so neither leaves any behind for the other.
 */
#include "bench/allocations.h"
#include "common/game/game_entity.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using namespace Kavo::Common::Game;

namespace {

struct Listener : GameEntity {
    Routine IdleState() {
        for (;;) {
            DispatchMsg([](const GameMsg&) { return true; });
            co_await NextFrame{};
        }
    }
};

void SendAndDispatchAMessage(benchmark::State& state) {
    auto& entity = World::top().createChild("Entity").add<Listener>();
    const std::size_t before = allocationCount();
    for (auto _ : state) {
        entity.MsgSendFast(1, entity, {2, 0.5f});
        entity.DispatchMsg([](const GameMsg& msg) { return msg.ExInfos[0].as<int>() == 2; });
    }
    // Counts this thread's calls of operator new, as a sum over all the iterations and not an
    // average.
    const std::size_t allocations = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    World::clear();
}
BENCHMARK(SendAndDispatchAMessage);

void StepAThousandEntities(benchmark::State& state) {
    for (int i = 0; i < 1000; ++i) {
        auto& entity = World::top().createChild("Entity").add<Listener>();
        for (const int slot : {0, 1, 2})
            entity.StateChange(slot, &Listener::IdleState);
    }
    for (auto _ : state)
        GameEntity::StateUpdateAll();
    World::clear();
}
BENCHMARK(StepAThousandEntities)->Unit(benchmark::kMicrosecond);

} // namespace
