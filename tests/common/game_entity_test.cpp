/*
 * Runs the state routines of two entities under a `GameMst`, frame by frame, and tests the ring
 * buffer by itself. The routines append what they do to `trace`, and a test steps some frames and
 * compares what has gathered. `taken` empties the trace as it reads, so an expectation covers just
 * the steps since the last one. No fixture clears the trace, so a test that fills it must take it
 * before it ends.
 */
#include "common/game/game_entity.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Kavo::Common;
using namespace Kavo::Common::Game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> trace;

auto taken() {
    return std::exchange(trace, {});
}

struct Entity : GameEntity {
    Routine TickState() {
        for (;;) {
            trace.push_back(name() + std::to_string(NowIdx()));
            co_await NextFrame{};
        }
    }
    Routine OnceState() {
        trace.push_back("once at " + std::to_string(frameCnt()));
        co_return;
    }
    Routine ListenState() {
        for (;;) {
            // True accepts the message. The broadcast below is answered with false, and both
            // entities hear it.
            DispatchMsg(
                [](const GameMsg& msg) { return trace.push_back("got " + std::to_string(msg.id)), true; });
            DispatchBroadCast([this](const GameMsg&) { return trace.push_back(name() + " heard"), false; });
            co_await NextFrame{};
        }
    }
    Routine HeldState() {
        // `Report` gets a pointer to this local, so the state's frame has to live until the wait
        // is over. The text is too long for the string's own buffer, so that reading it after its
        // release would show.
        const std::string local = "a local that is too long to lie inside the string";
        co_await Report(&local);
        trace.push_back("held went on");
    }
    Routine PollingState() {
        co_await Until{[] { return false; }};
    }
    static Routine Report(const std::string* text) {
        co_await Seconds{1};
        trace.push_back(text->substr(0, 7));
    }
};

struct Entities : Testing::EngineTest {
    GameMst& driver = create().add<GameMst>();
    Entity& a = create("a").add<Entity>();
    Entity& b = create("b").add<Entity>();
};

TEST_F(Entities, StepSlotBySlotUntilDestroyedFrozenOrTheDriverEnds) {
    for (int slot : {2, 0}) {
        a.StateChange(slot, &Entity::TickState);
        b.StateChange(slot, &Entity::TickState);
    }
    a.object().destroy();
    step(2);
    // Slot 0 runs before slot 2 although it was set later, and both entities run in a slot before
    // the next slot begins. `a` was destroyed before the first frame but still takes part in it.
    EXPECT_THAT(taken(), ElementsAre("a0", "b0", "a2", "b2", "b0", "b2"));
    // The number counts the two frames run, it is not the slot.
    EXPECT_EQ(b.DebugNowState(0), "TickState(2)");
    EXPECT_EQ(b.DebugNowState(1), "Null State");

    GameEntity::Freeze();
    // Frozen states do not run: this frame leaves nothing in the trace that is taken below.
    step();
    EXPECT_EQ(Time::settings().scale, 0);
    GameEntity::Thaw();
    b.StateClear(0);
    step();
    EXPECT_THAT(taken(), ElementsAre("b2"));

    driver.object().destroyNow();
    // A new driver does not take over the states of the old one, so `b` stays silent.
    create().add<GameMst>();
    step();
    EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Entities, OnlyAForcedChangeRestartsTheSameState) {
    for (int i = 0; i < 2; ++i) {
        a.StateChange(1, &Entity::OnceState);
        // In the second round the change is ignored, though the routine has already returned. Only
        // the forced change below runs it again, with its frame count back at 0.
        step();
    }
    a.StateChangeForce(1, &Entity::OnceState);
    step();
    EXPECT_THAT(taken(), ElementsAre("once at 0", "once at 0"));
    EXPECT_TRUE(a.NowState(1) == &Entity::OnceState);
}

TEST_F(Entities, AHoldRunsToItsEndBeforeTheNextStateButPollingDoesNot) {
    a.StateChange(1, &Entity::HeldState);
    b.StateChange(1, &Entity::PollingState);
    step(10);
    EXPECT_EQ(a.DebugNowState(1), "HeldState(1)");
    a.StateChange(1, &Entity::OnceState);
    b.StateChange(1, &Entity::OnceState);
    // 55 of the 60 frames of the held second have passed. The line so far is from `b`, whose
    // polling gave way at once.
    step(45);
    EXPECT_THAT(taken(), ElementsAre("once at 0"));
    step(10);
    // After the hold the waiting state takes over. `HeldState` itself is not resumed, so "held
    // went on" is missing.
    EXPECT_THAT(taken(), ElementsAre("a local", "once at 0"));
}

TEST_F(Entities, MessagesArriveAfterThePassThatPublishesThem) {
    a.StateChange(1, &Entity::ListenState);
    b.StateChange(1, &Entity::ListenState);
    a.MsgSend(1, b);
    GameEntity::MsgBroadCast(9, b);
    step();
    EXPECT_THAT(taken(), IsEmpty());
    step(2);
    // `a` runs before `b`, and "got 1" comes before "a heard", so it is `a` that receives: the
    // second argument of `MsgSend` is not the receiver.
    EXPECT_THAT(taken(), ElementsAre("got 1", "a heard", "b heard"));

    a.MsgSend(2, b);
    a.MsgSendFast(3, b);
    step(2);
    EXPECT_THAT(taken(), ElementsAre("got 2", "got 3"));
}

TEST_F(Entities, ExtraValuesComeBackAsTheyWereSent) {
    struct Row {
        int id;
    };
    const GameMsg msg(1, a, {"text", 2.5f, &b, Row{7}});
    EXPECT_EQ(msg.ExInfos[0].as<std::string>(), "text");
    EXPECT_EQ(msg.ExInfos[1].as<float>(), 2.5f);
    // A pointer to an entity is kept as a handle and must be read as one.
    EXPECT_EQ(msg.ExInfos[2].as<Handle<Entity>>().get(), &b);
    EXPECT_EQ(msg.ExInfos[3].as<Row>().id, 7);
    EXPECT_ANY_THROW(msg.ExInfos[1].as<int>());
    EXPECT_ANY_THROW(GameMsg().ExInfos[0]);
}

// Leaves the ring empty: level 0 consumes even the values that the function refuses.
std::vector<int> drain(RingBuffer<int>& ring) {
    std::vector<int> values;
    ring.Map([&](int value) { return values.push_back(value), false; }, 0);
    return values;
}

TEST(Ring, WhenFullDropsItsOldestAndShowsNothingUnpublished) {
    RingBuffer<int> ring(4);
    for (int value = 1; value <= 5; ++value)
        ring.Write(value, false);
    EXPECT_EQ(ring.Read(), 0);
    ring.Update();
    // A ring of 4 holds three values, so five writes lose 1 and 2. Written with false, they stay
    // hidden until `Update`, and `Read` gives 0.
    EXPECT_THAT(drain(ring), ElementsAre(3, 4, 5));
}

TEST(Ring, TheLevelDecidesWhatMappingConsumes) {
    const struct {
        int level, accepted;
        std::vector<int> left;
    } cases[] = {{0, 2, {3}}, {0, 9, {}}, {1, 2, {3}}, {1, 9, {1, 2, 3}}, {2, 2, {1, 2, 3}}};
    for (const auto& test : cases) {
        RingBuffer<int> ring(8);
        for (int value : {1, 2, 3})
            ring.Write(value, true);
        ring.Map([&](int value) { return value == test.accepted; }, test.level);
        EXPECT_EQ(drain(ring), test.left) << "level " << test.level;
    }
}

} // namespace
