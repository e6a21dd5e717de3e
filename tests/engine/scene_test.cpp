/*
 * Checks the order in which components are created, run, paused and destroyed, and how transforms
 * behave under a parent. A probe component notes each hook in a trace that the whole file shares,
 * and tests take the notes out after each action, so that an expectation sees just what that
 * action caused. Scenes are built in a callback, and their hooks run once it has returned.
 */
#include "engine/core/application.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> trace;

class Probe : public Component {
    void note(const char* hook) { trace.push_back(name() + " " + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

auto taken() {
    // Hands over the notes and leaves the trace empty in one go.
    return std::exchange(trace, {});
}

struct Scenes : Testing::EngineTest {
    // The world that an earlier test left is cleared after it ends.
    Scenes() { trace.clear(); }
};

TEST_F(Scenes, ComponentsLiveTheirLifeInOrder) {
    World::load("Scene", [](SceneObject& root) {
        SceneObject& a = root.createChild("a");
        a.add<Probe>();
        a.createChild("b").add<Probe>();
        // Switched off before the scene is finished, so none of its hooks run, neither create now
        // nor destroy when the scene is unloaded.
        root.createChild("hidden").add<Probe>().object().setActive(false);
        EXPECT_THAT(trace, IsEmpty());
    });
    EXPECT_THAT(taken(), ElementsAre("a create", "b create", "a enable", "b enable"));
    step();
    // Each phase passes through all components before the next begins, and a parent comes before
    // its child.
    EXPECT_THAT(taken(), ElementsAre("a start", "b start", "a update", "b update", "a late", "b late"));

    const Handle b = World::find("/a/b");
    // Takes effect at the end of the next step: until then the handle is valid and b still gets
    // its update and late update. Disabling a, by contrast, is noted at once.
    b->destroy();
    World::find("a")->get<Probe>()->setEnabled(false);
    EXPECT_TRUE(b);
    step();
    EXPECT_THAT(taken(), ElementsAre("a disable", "b update", "b late", "b disable", "b destroy"));
    EXPECT_THROW(b->name(), EmptyHandle);

    // Enabling again calls enable but not start, which a component gets once.
    World::find("a")->get<Probe>()->setEnabled(true);
    Application::setPaused(true);
    Application::setPaused(false);
    step();
    EXPECT_THAT(taken(), ElementsAre("a enable", "a pause", "a resume", "a update", "a late"));

    World::unload("Scene");
    EXPECT_THAT(taken(), ElementsAre("a disable", "a destroy"));
    World::clear();
    EXPECT_EQ(SceneObject::count(), 0u);
}

TEST_F(Scenes, AHookThatThrowsOrUnloadsItsSceneDoesNotEndTheFrame) {
    struct Thrower : Component {
        void onUpdate() override {
            // The object must outlast this call, since its name is read right after its scene was
            // unloaded.
            World::unload("Doomed");
            throw std::runtime_error(name());
        }
    };
    // One fault in two steps: the thrower is gone before the second.
    expectedFaults = 1;
    World::load("Doomed", [](SceneObject& root) { root.createChild("thrower").add<Thrower>(); });
    // Lies outside the unloaded scene, so it must be updated in both frames, also in the one with
    // the exception.
    World::lasting().createChild("kept").add<Probe>();
    step(2);
    EXPECT_EQ(std::ranges::count(taken(), "kept update"), 2);
}

TEST_F(Scenes, TransformsFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; };
    SceneObject& parent = create();
    Transform& child = parent.createChild("child").transform();
    child.setLocalPosition({1, 0, 0});
    EXPECT_TRUE(near(child.position(), {1, 0, 0}));

    parent.transform().setLocalPosition({0, 5, 0});
    parent.transform().setLocalScale(Vec3(2));
    parent.transform().setLocalRotation(rotationFromEuler({0, 90, 0}));
    // The offset (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 0, -2) and then raised by 5.
    EXPECT_TRUE(near(child.position(), {0, 5, -2}));

    child.object().setParent(nullptr);
    // Without a parent, the local position equals the place in the world, which must not have
    // moved.
    EXPECT_TRUE(near(child.localPosition(), {0, 5, -2}));
    EXPECT_TRUE(near(child.forward(), {-1, 0, 0}));
    child.object().setParent(&parent);
    // Back under the parent the steps are undone: the world scale of 2 is divided by the parent's
    // 2, which gives 1.
    EXPECT_TRUE(near(child.localPosition(), {1, 0, 0}));
    EXPECT_TRUE(near(child.localScale(), Vec3(1)));
    // A parent placed under its own child would form a loop.
    EXPECT_THROW(parent.setParent(&child.object()), std::logic_error);
}

} // namespace
