/*
 * Checks how long routines wait, how they end and what is left of them. Routines of a small
 * component write to a shared trace as they act and as their frames are destroyed, so the order of
 * the notes shows how a chain unwinds. The fixture owns the trace and steps the frames.
 */
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

struct NoteOnExit {
    Trace& trace;
    std::string note;
    // Runs however the routine ends: by returning, by an exception or by being stopped while it
    // waits.
    ~NoteOnExit() { trace.push_back(note); }
};

struct Actor : Component {
    explicit Actor(Trace& trace) : trace(trace) {}

    // The function is taken by value, so that it lives in the routine's frame and is still there
    // after the wait.
    Routine inner(std::function<void()> act) {
        const NoteOnExit exit{trace, "inner gone"};
        co_await NextFrame{};
        act();
        trace.push_back("acted");
    }
    Routine outer(Routine awaited) {
        const NoteOnExit exit{trace, "outer gone"};
        co_await std::move(awaited);
        trace.push_back("outer went on");
    }
    // Never returns, so its note proves that the frame was destroyed from outside.
    Routine forever() {
        const NoteOnExit exit{trace, "forever gone"};
        for (;;)
            co_await NextFrame{};
    }
    template <class Wait>
    Routine timed(Wait wait, long* frames) {
        const long start = Time::frame();
        co_await wait;
        *frames = Time::frame() - start;
    }

    Trace& trace;
};

struct Routines : Testing::EngineTest {
    // Routines that still wait are destroyed here, while the trace they write to exists. Members
    // go only after this body has run.
    ~Routines() override { World::clear(); }

    template <class Wait>
    long framesTakenBy(Wait wait) {
        // Stays -1 if the wait never ends, as the routine writes its count after it.
        long frames = -1;
        finish(actor.timed(wait, &frames));
        return frames;
    }

    Trace trace;
    Actor& actor = create().add<Actor>(trace);
};

TEST_F(Routines, WaitsTakeTheFramesTheyShould) {
    struct ThreeTimes {
        int left = 3;
        // Answers true, true, false, so the third question ends the wait.
        bool keepWaiting() { return --left > 0; }
    };
    EXPECT_EQ(framesTakenBy(NextFrame{}), 1);
    EXPECT_EQ(framesTakenBy(Seconds{1}), 60);
    EXPECT_EQ(framesTakenBy(Seconds{0}), 1);
    // A condition that already holds costs no frame, unlike a wait of zero seconds.
    EXPECT_EQ(framesTakenBy(Until{[] { return true; }}), 0);
    EXPECT_EQ(framesTakenBy(ThreeTimes{}), 3);
    EXPECT_EQ(framesTakenBy(std::make_shared<ThreeTimes>()), 3);

    Time::settings().scale = 0.5f;
    EXPECT_EQ(framesTakenBy(Seconds{1}), 120);
    EXPECT_EQ(framesTakenBy(RealSeconds{1}), 60);
    Time::settings().captureRate = 5;
    // A capture rate of 5 makes a frame 0.2 seconds, and half speed makes that 0.1, so a second
    // takes 10.
    EXPECT_EQ(framesTakenBy(Seconds{1}), 10);
}

TEST_F(Routines, OneThatEndsItsOwnOwnerFinishesTheStepAndNoMore) {
    const std::function<void(Actor&)> endings[] = {
        [](Actor& self) { self.object().setActive(false); },
        [](Actor& self) { self.object().destroyNow(); },
        [](Actor& self) { self.stopAllRoutines(); },
    };
    for (const auto& ending : endings) {
        trace.clear();
        Actor& self = create().add<Actor>(trace);
        // The ending runs in the middle of a step of the inner routine. That step still notes
        // "acted", but the outer one must not go on, as it has the same owner.
        const Task task = self.start(self.outer(self.inner([&] { ending(self); })));
        step(2);
        EXPECT_THAT(trace, ElementsAre("acted", "inner gone", "outer gone"));
        EXPECT_FALSE(task.running());
    }
}

TEST_F(Routines, StoppingOneThatWaitsUnwindsInsideOut) {
    // Both notes appear without a step, so start runs the routines up to their first wait at once.
    actor.start(actor.outer(actor.forever())).stop();
    EXPECT_THAT(trace, ElementsAre("forever gone", "outer gone"));
    EXPECT_EQ(Runner::count(), 0u);
}

TEST_F(Routines, AMethodOfADestroyedComponentEndsAndItsAwaiterGoesOn) {
    Actor& other = create().add<Actor>(trace);
    // The awaiter belongs to another owner, which lives on, so here it does continue.
    actor.start(actor.outer(other.forever()));
    other.object().destroy();
    step(2);
    EXPECT_THAT(trace, ElementsAre("forever gone", "outer went on", "outer gone"));
}

TEST_F(Routines, AnExceptionEndsOnlyItsOwnChainAndIsCounted) {
    expectedFaults = 1;
    // The exception passes through the awaiting routine, which ends without going on. The second
    // chain, started after it, still acts in the same step.
    actor.start(actor.outer(actor.inner([] { throw std::runtime_error("boom"); })));
    actor.start(actor.inner([] {}));
    step();
    EXPECT_THAT(trace, ElementsAre("inner gone", "outer gone", "acted", "inner gone"));
}

TEST_F(Routines, CallbacksAreSkippedOnceTheirOwnerHasGone) {
    int calls = 0;
    Signal<int> signal;
    signal.connect(&actor, [&](int n) { calls += n; });
    {
        const Lifetime scope;
        signal.connect(scope, [&](int n) { calls += 10 * n; });
        signal(1);
    }
    signal(1);
    actor.object().destroyNow();
    signal(1);
    // The first call adds 1 + 10, the second 1 and the third nothing.
    EXPECT_EQ(calls, 12);

    const Reply<int> reply;
    const Callback<void(int)> answer = reply;
    // No answer yet differs from an answer of 0.
    EXPECT_FALSE(reply.is(0));
    answer(0);
    EXPECT_TRUE(reply.is(0));

    const auto capturing = [&] { ++calls; };
    static_assert(!std::is_constructible_v<Action, decltype(capturing)>, "a capture needs an owner");
}

} // namespace
