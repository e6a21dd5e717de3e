/*
 * Plays animation graphs on one object and checks which state is reached, how far it has got and
 * which events sound. Clips made by slide() write their progress into the object's x, which
 * shown() reads back, while events and state behaviours arrive as calls that the Listener records
 * in order. Time passes either by step(), at sixty frames a second, or by advance() with an exact
 * number of seconds.
 */
#include "engine/animation/animator.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;

// The name is recorded before "swap" replaces the graph, so heard still has that event although
// its graph is gone while its events are being called.
struct Listener : Component {
    bool onCall(std::string_view method, const std::string&) override {
        heard.emplace_back(method);
        if (method == "swap")
            object().require<Animator>().setGraph(AnimationGraph{});
        return true;
    }
    std::vector<std::string> heard;
};

struct Animators : Testing::EngineTest {
    static AnimationClip slide(std::vector<AnimationEvent> events = {}) {
        return {1,
                [](SceneObject& object, float progress) {
                    object.transform().setLocalPosition({progress, 0, 0});
                },
                std::move(events)};
    }
    float shown() const { return object.transform().localPosition().x; }

    SceneObject& object = create();
    Animator& animator = object.add<Animator>();
    std::vector<std::string>& heard = object.add<Listener>().heard;
};

TEST_F(Animators, AStatePlaysOnceEndsExactlyAndCanBeHeld) {
    animator.setGraph({{{"Still"}, {"Open", slide({{0, "start"}, {1, "end"}})}}});
    animator.play("Open");
    // At speed 0 even the event at time 0 must wait. Later, 15 frames at speed 2 make 15 / 60 * 2
    // = 0.5 of the one-second clip, and the 5 frames while disabled add nothing.
    animator.setSpeed(0);
    step(5);
    EXPECT_TRUE(heard.empty());
    animator.setSpeed(2);
    step(15);
    animator.setEnabled(false);
    step(5);
    EXPECT_NEAR(animator.state().normalizedTime, 0.5f, 1e-4);
    animator.setEnabled(true);
    step(60);
    EXPECT_EQ(shown(), 1);
    EXPECT_THAT(heard, ElementsAre("start", "end"));

    object.setActive(false);
    EXPECT_TRUE(animator.state().is("Still"));
}

TEST_F(Animators, ALoopsEventsSoundOnceARoundWhateverTheStep) {
    animator.setGraph({{{"Loop", slide({{0, "a"}, {0.5f, "b"}, {1, "c"}}), true}}});
    // The times reached are 0.5, 1 and 2.25. The last step alone crosses 1.5 and 2, so it sounds
    // b, c and the a of the third round, and leaves the clip at 0.25.
    for (const float seconds : {0.5f, 0.5f, 1.25f})
        animator.advance(seconds);
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "a", "b", "c", "a"));
    EXPECT_EQ(shown(), 0.25f);
}

TEST_F(Animators, ATriggerWaitsForItsStateAndBehavioursAreTold) {
    struct Teller : StateBehaviour {
        void onStateEnter(Animator& animator, const StateInfo&) override { animator.object().call("enter"); }
        void onStateExit(Animator& animator, const StateInfo& info) override {
            animator.object().call(info.is("B") && info.normalizedTime >= 1 ? "exit" : "wrong");
        }
    };
    animator.setGraph({{{"A"},
                        {.name = "B", .clip = slide(), .next = "C", .behaviours{std::make_shared<Teller>}},
                        {"C"},
                        {"D"}},
                       {{"go", "B"}, {"last", "D", "C"}}});
    // "last" leads to D only from C, so it stays pending through A and B. After 70 frames B has
    // run its 60 and passed to C, where the waiting trigger fires.
    animator.setTrigger("last");
    animator.setTrigger("go");
    step(30);
    EXPECT_TRUE(animator.state().is("B"));
    step(40);
    EXPECT_TRUE(animator.state().is("D"));
    EXPECT_THAT(heard, ElementsAre("enter", "exit"));
}

TEST_F(Animators, AnEventMayTakeTheGraphAway) {
    // Both events are due at once. The first one empties the graph, so the second must be dropped
    // rather than called from the old clip.
    animator.setGraph({{{"A", slide({{0, "swap"}, {0, "stale"}})}}});
    step(2);
    EXPECT_THAT(heard, ElementsAre("swap"));
    EXPECT_EQ(animator.state().hash, 0);
}

TEST_F(Animators, KeyFramesBlendAndLeaveOtherPropertiesToTheGame) {
    const AnimationTrack grow{
        .property = AnimationTrack::Property::Scale, .times{0, 1}, .values{Vec4(3), Vec4(3)}};
    animator.setNodes({object});
    animator.setGraph({{{"Rest"}, {"Big", {.length = 1, .tracks{grow}}}}, {{"grow", "Big", "", 0.5f}}});
    object.transform().setLocalPosition({7, 0, 0});
    animator.setTrigger("grow");
    // Half of the 0.5 second blend has passed, so the scale is midway between 1 and 3. The clip
    // has no track for position, which therefore stays at 7.
    animator.advance(0.25f);
    EXPECT_EQ(object.transform().localScale(), Vec3(2));
    EXPECT_EQ(shown(), 7);
}

} // namespace
