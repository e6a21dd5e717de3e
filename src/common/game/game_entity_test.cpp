/*
 * Runs an endless state in the global slot beside a logging state in the current one, each held by
 * its own waits.
 */
#include "common/game/game_entity_test.h"

#include "common/utils/debug.h"

using namespace Engine;

namespace {

// Even a delay of zero holds the slot, which `NextFrame` would not.
constexpr Seconds kHoldOneFrame{0};

} // namespace

void GameEntityTest::onStart() {
    StateChange(STATE_INDEX_GLOBAL, &GameEntityTest::Piyo);
    StateChange(STATE_INDEX_CURRENT, &GameEntityTest::Hoge);
}

Routine GameEntityTest::Piyo() {
    for (;;)
        co_await kHoldOneFrame;
}

Routine GameEntityTest::Hoge() {
    // A hold adds one to the count however long it lasts, so while the object stays active the
    // five lines show 0, 1, 2, 3 and 4.
    const auto log = [this](const char* label) { Debug::Log(fmt::format("{}{}", label, frameCnt())); };
    log("");
    co_await kHoldOneFrame;
    log("Delay Start: ");
    co_await Seconds{2};
    log("Delay End: ");
    co_await kHoldOneFrame;
    log("Fuga Start: ");
    // `Fuga` runs as a routine of its own, so its two waits together make one hold for this slot.
    co_await start(Fuga());
    log("Fuga End: ");
    co_await kHoldOneFrame;
}

Routine GameEntityTest::Fuga() {
    co_await kHoldOneFrame;
    co_await Seconds{5};
    Debug::Log("piyo");
}
