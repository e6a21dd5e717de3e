/*
 * Tests small scene components one at a time, each on the fixture's object or on objects created
 * beside it. A test adds the component, sets its fields, runs a few frames and looks at what
 * changed on the transforms, materials, colliders or cameras around it. Several checks concern
 * what has to be left behind: a target put back, a shared material unchanged or restored, a
 * receiver forgotten. The order of set-up matters, since some components read their fields as they
 * wake.
 */
#include "common/components/camera_switch_cpn.h"
#include "common/components/collider_helper.h"
#include "common/components/looks.h"
#include "common/components/movers.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Kavo::Common::Components;
using testing::ElementsAre;

struct SmallComponents : Testing::EngineTest {
    /// Adds a component that wakes only after `setUp`.
    template <class T>
    T& add(const std::function<void(T&)>& setUp) {
        // On an active object the component would wake inside add, before setUp has filled in its
        // fields.
        object.setActive(false);
        T& component = object.add<T>();
        setUp(component);
        object.setActive(true);
        return component;
    }

    SceneObject& object = create();
};

TEST_F(SmallComponents, SwitchingLeavesOneCameraOnUnlessThereIsNoSuchCamera) {
    auto& cameras = object.add<CameraSwitchCpn>();
    cameras._cams = {create().add<Camera>(), create().add<Camera>()};
    // An index past the end or below zero gives no camera and switches nothing, so both cameras
    // are still on afterwards.
    EXPECT_FALSE(cameras.SwitchCamera(2));
    EXPECT_FALSE(cameras.SwitchCamera(-1));
    EXPECT_EQ(Camera::all().size(), 2U);
    for (const int index : {1, 0}) {
        const Handle<Camera> chosen = cameras.SwitchCamera(index);
        EXPECT_EQ(chosen, cameras._cams[index]);
        EXPECT_THAT(Camera::all(), ElementsAre(chosen.get()));
    }
}

TEST_F(SmallComponents, ABlinkerAlternatesAndPutsItsTargetBackWhenSwitchedOff) {
    auto& blinker = object.add<BlinkingCpn>();
    blinker.iTgtTran = object;
    blinker.iAwayPos = Vec3(9);
    // This is the place the blinker has to return to, so it is set before switching on.
    object.transform().setLocalPosition(Vec3(1));
    blinker.setIsOn(true);
    for (const float expected : {9.f, 1.f, 9.f}) {
        step();
        EXPECT_EQ(object.transform().localPosition(), Vec3(expected));
    }
    // The last frame left the target at the away position. Switching off puts it back at once,
    // without waiting for another frame.
    blinker.setIsOn(false);
    EXPECT_EQ(object.transform().localPosition(), Vec3(1));
}

TEST_F(SmallComponents, ABillboardFacesATiltedCameraThatTurns) {
    auto& camera = create().add<Camera>();
    camera.transform().setRotation(rotationFromEuler({-25, 0, 0}));
    camera.object().add<RotateCpn>().speed = 90;
    object.add<BillboardCpn>().SetTargetCamera(camera);
    // At 90 degrees per second, 60 frames turn the camera by 90 degrees. The billboard is compared
    // with the rotation of that same frame, so it must not lag behind, and it has to take over the
    // tilt of -25 degrees too.
    step(60);
    EXPECT_LT(glm::distance(-object.transform().forward(), rotationFromEuler({-25, 90, 0}) * Vec3(0, 0, -1)),
              1e-3);
}

TEST_F(SmallComponents, AnExpandedCapsuleReportsWhatItFlewThrough) {
    struct Receiver : Component, IColliderHelperReceiver {
        void OnRelayTriggerEnter(Collider& other) override { met.push_back(other.name()); }
        std::vector<std::string> met;
    };
    auto& receiver = create().add<Receiver>();
    create("Wall").add<Collider>().transform().setPosition({5, 0, 0});
    auto& capsule = object.add<Collider>();
    capsule.shape.kind = ColliderShape::Kind::Capsule;
    capsule.isTrigger = true;
    const auto& expander = object.add<CapsuleColliderExpander>();
    const Collider& unwired = object.createChild("Unwired").add<Collider>();
    // Placed aside, this collider is out of the path along the x axis and cannot meet the wall.
    object.find("Unwired")->transform().setPosition({0, 9, 0});
    // The collider without a helper is not wired to the receiver and so is missing from the
    // result, yet it is still moved to layer 7.
    EXPECT_THAT(ColliderHelper::SetupRelations(object, &receiver, 7), ElementsAre(Handle(capsule)));
    EXPECT_EQ(unwired.object().layer(), 7);

    // The object jumps from 0 to 10 in one frame and never stands at the wall at 5. The capsule is
    // stretched over the way travelled to touch it, and is back to its own height and centre once
    // the object rests.
    object.transform().setPosition({10, 0, 0});
    step(5);
    EXPECT_THAT(receiver.met, ElementsAre("Wall"));
    EXPECT_EQ(capsule.shape.height, 0);
    EXPECT_EQ(capsule.shape.center, Vec3(0));
    receiver.object().destroyNow();
    EXPECT_EQ(expander.Receiver(), nullptr);
}

TEST_F(SmallComponents, OptionalRelationsAreWiredUpToTheFirstWithoutAHelper) {
    struct Related : ColliderHelper {
        std::vector<Handle<SceneObject>> GetOptionalRelations() const override { return relations; }
        std::vector<Handle<SceneObject>> relations;
    };
    const std::vector<Handle<SceneObject>> others{create(), create(), create()};
    object.add<Related>().relations = others;
    // The first and the third object get a helper and a collider, and the second gets neither.
    for (const int helped : {0, 2}) {
        others[helped]->add<ColliderHelper>();
        others[helped]->add<Collider>();
    }
    // The walk wires the first object and stops at the second, which still gets the layer. The
    // third is left untouched although it has a helper. Without a receiver the colliders are
    // collected all the same.
    EXPECT_THAT(ColliderHelper::SetupRelations(object, nullptr, 7),
                ElementsAre(Handle(others[0]->get<Collider>())));
    EXPECT_EQ(others[1]->layer(), 7);
    EXPECT_NE(others[2]->layer(), 7);
}

TEST_F(SmallComponents, SortingLightingAndTouchThresholdTakeEffectInTheFirstFrame) {
    SceneObject& hidden = object.createChild("Hidden");
    // The emitter sits on an inactive child, so the sorting has to look through inactive objects
    // as well.
    hidden.setActive(false);
    auto& emitter = hidden.add<ParticleEmitter>();
    auto& mesh = object.add<MeshDrawable>();
    auto& sorting = object.add<EffectSortingLayerCpn>();
    sorting._layerName = "Front";
    sorting._sortingOrder = 4;
    mesh.bakedLight = {3, Vec4(2)};
    object.add<LightmapPrefab>().Setup();
    // Setup has stored the baked light, so clearing it here shows that the first frame writes it
    // back.
    mesh.bakedLight = {};
    auto& image = create().add<Ui::Image>();
    image.object().add<ImageAlphaThreshold>().threshold = 0.5F;

    step();
    EXPECT_EQ(emitter.sortingLayer, "Front");
    EXPECT_EQ(emitter.sortingOrder, 4);
    EXPECT_EQ(mesh.sortingOrder, 0) << "only particles are sorted";
    EXPECT_EQ(mesh.bakedLight.index, 3);
    EXPECT_EQ(mesh.bakedLight.scaleOffset, Vec4(2));
    EXPECT_EQ(image.hitAlpha, 0.5F);
}

TEST_F(SmallComponents, AFlashWaitsFadesAndStartsOverOnItsOwnMaterial) {
    auto& drawable = object.add<MeshDrawable>();
    const MaterialPtr shared = drawable.sharedMaterial();
    add<FlashingComp>([](auto& flashing) {
        flashing.Speed = 5000;
        flashing.Delay = 1;
    });
    // Alpha stays at 1 during the delay, then drops by one in each frame. It is not held at 0: it
    // reaches -1 before the flash starts over at 1.
    for (const float alpha : {1.f, 1.f, 0.f, -1.f, 1.f, 1.f, 1.f, 0.f}) {
        step();
        EXPECT_EQ(drawable.material().color.a, alpha);
    }
    // The fade acts on the drawable's own material; the shared one would make other drawables
    // flash too.
    EXPECT_EQ(shared->color.a, 1);
}

TEST_F(SmallComponents, ALineTakesItsFirstPointsBackwardsButScalesItsTextureByAll) {
    auto& line = object.add<Line>();
    auto& control = object.add<LineRdrCtrl>();
    const std::vector points{Vec3(0), Vec3(1), Vec3(2), Vec3(3), Vec3(4)};
    object.transform().setLocalScale({2, 1, 2});
    // Three of the five points are used, and they reach the line in reverse order. Asking for six
    // of five throws.
    control.SetPoints(points, 3, 1, 2);
    step(6);
    EXPECT_THAT(line.points, ElementsAre(Vec3(2), Vec3(1), Vec3(0)));
    EXPECT_EQ(line.endWidth, 6);
    EXPECT_EQ(line.material().textureScale, Vec2(4, 1));
    EXPECT_NEAR(line.material().textureOffset.x, 1, 1e-3);
    EXPECT_THROW(control.SetPoints(points, 6, 1, 1), std::out_of_range);
}

TEST_F(SmallComponents, ASelectedShaderIsPutBackWhenTheSelectorGoes) {
    auto& drawable = object.add<MeshDrawable>();
    // Keeping the pointer lets the material be examined after the object is destroyed.
    const MaterialPtr shared = drawable.sharedMaterial();
    add<ShaderSelector>([&](auto& selector) {
        selector._TargetRenderer = drawable;
        selector._Shaders = {Shading::Unlit, Shading::Glass};
    }).ChangeShader(3);
    EXPECT_EQ(shared->shading, Shading::Glass);
    object.destroyNow();
    EXPECT_EQ(shared->shading, Shading::Toon);
}

} // namespace
