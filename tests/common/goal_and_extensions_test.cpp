/*
 * Checks goals, the entity test component, animator states, the transform and object helpers and
 * the frame rate display. Routines and callbacks write to one `trace`, which the fixture clears as
 * it is built, so each test starts with an empty one. Where time matters, a test steps frames, 60
 * to the second.
 */
#include "common/game/game_anim_state.h"
#include "common/game/game_entity_test.h"
#include "common/game/game_goal.h"
#include "common/utils/extension_game_object.h"
#include "common/utils/extension_transform.h"
#include "common/utils/on_screen_debug.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Kavo::Common;
using namespace Kavo::Common::Game;
using namespace Kavo::Common::Utils;
using testing::ElementsAre;

namespace {

std::vector<std::string> trace;
using Goal = GameGoal<std::string>;
struct Library : Testing::EngineTest {
    Library() { trace.clear(); }
};

// The name is taken by value, so the routine has its own copy over the wait. Only "second" fails,
// which is what `supervise` looks for.
Routine errand(Goal* goal, std::string name) {
    trace.push_back(name + " begins");
    co_await Seconds{0.1};
    trace.push_back(name + " ends");
    goal->status = name == "second" ? GoalStatus::FAILED : GoalStatus::COMPLETED;
}

Routine supervise(Goal* goal, std::string) {
    // Entered again only between children: once after "first", then after "second", whose failure
    // ends the loop.
    while (goal->childStatus() != GoalStatus::FAILED) {
        trace.push_back("parent");
        co_await NextFrame{};
    }
    goal->status = GoalStatus::COMPLETED;
}

TEST_F(Library, AGoalWorksOnlyBetweenItsChildren) {
    Goal goal(supervise, "");
    for (const char* name : {"first", "second", "never"})
        goal.AddChild(errand, name);
    finish(goal.UpdateGoal());
    EXPECT_THAT(trace, ElementsAre("first begins", "first ends", "parent", "second begins", "second ends"));
    EXPECT_FALSE(goal.enabled);
    // Completing the goal has also dropped its waiting child, so "never" does not begin.
    EXPECT_FALSE(goal.ShiftChild());
}

TEST_F(Library, TheTestEntityCountsStepsNotWaitsAndOnlyDebugBuildsLog) {
    Log::setSink([](Log::Level, std::string_view line) { trace.emplace_back(line); });
    create().add<GameMst>();
    create().add<GameEntityTest>();
    // Eight seconds of frames, to cover the delays of the component. Its numbers rise by one from
    // line to line, however many frames a delay takes.
    step(8 * 60);
    Log::setSink({});
    const std::vector<std::string> lines{"0",    "Delay Start: 1", "Delay End: 2", "Fuga Start: 3",
                                         "piyo", "Fuga End: 4"};
    // A build without debugging must log nothing at all.
    EXPECT_EQ(trace, Debug::isDebugBuild ? lines : std::vector<std::string>());
}

TEST_F(Library, AnimatorStatesReportToTheirEntity) {
    struct Hop : GameAnimState {
        void OnStateEnterSub(Animator&, const StateInfo&) override { trace.push_back("enter"); }
    };
    struct Hopper : GameEntity {
        void OnAnimExit(const Engine::StateInfo& info) override {
            trace.push_back(info.is("Hop") ? "exit" : "?");
        }
    };
    auto& entity = create().add<Hopper>();
    auto& animator = entity.object().add<Animator>();
    AnimationGraph graph{.states = {{.name = "Idle", .loop = true}, {.name = "Hop", .loop = true}}};
    // `make_shared` is passed without being called: the graph holds the means to make the
    // behaviours, not finished ones.
    graph.states[1].behaviours = {std::make_shared<Hop>, std::make_shared<GameAnimTrig>};
    animator.setGraph(std::move(graph));

    EXPECT_TRUE(ExtensionAnimation::PlayHead(animator, "Hop"));
    step();
    EXPECT_TRUE(entity.IsNowAnimState<GameAnimState>());
    EXPECT_EQ(ExtensionAnimation::GetCurrentPlayingAnimationClip(animator), "Hop");
    animator.play("Idle");
    // The change of state reaches the behaviours and the entity as the frame runs, so the exit is
    // looked for only after it.
    step();
    EXPECT_THAT(trace, ElementsAre("enter", "exit"));
    EXPECT_FALSE(ExtensionAnimation::PlayHead(animator, "Missing"));
    EXPECT_EQ(ExtensionAnimation::GetCurrentPlayingAnimationClip(animator), "");
}

TEST_F(Library, ExtensionsWorkInWorldSpaceAndReachInactiveObjects) {
    SceneObject& parent = create();
    ExtensionTransform::SetPosition(parent.transform(), 1, 2.5f, 0);
    SceneObject& child = ExtensionGameObject::CreateChild(parent, "child");
    // The child was made at the world's origin, not at its parent, so its old x is 0. World x 5
    // less the parent's 1 gives local 4, and y 0 less 2.5 gives -2.5.
    EXPECT_EQ(ExtensionTransform::SetPositionX(child.transform(), 5), 0);
    EXPECT_EQ(ExtensionVector3::ToString(child.transform().localPosition()), "{x:4, y:-2.5, z:0}");

    // Inactive, the child must still get the layer set from its parent.
    child.setActive(false);
    ExtensionGameObject::SetLayerRecursively(parent, 14);
    EXPECT_EQ(child.layer(), 14);
    // A missing prefab gives nothing here, but instantiating it by name throws.
    EXPECT_FALSE(PrefabManager::GetInst("missing"));
    EXPECT_ANY_THROW(ExtensionGameObject::InstantiateFromPrefabs("missing", "name", true));
}

TEST_F(Library, TheFrameRateShowsAfterASecondAndFollowsTheTimeScale) {
    const auto& fps = create().add<Dbg::DebugFps>();
    Time::settings().scale = 0.5f;
    // One frame short of a second, so there is no figure yet.
    step(59);
    EXPECT_EQ(fps._fpsStr, "");
    step(3);
    // The second is counted in real frames, for 62 are enough at half speed. The rate follows the
    // scale: 60 times 0.5 is 30.
    EXPECT_EQ(fps._fpsStr, "FPS: 30.00");
}

} // namespace
