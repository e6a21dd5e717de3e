/*
 * Sets off animation events on a sample model and checks the effects, tap targets and sounds that
 * come of them. `creature` writes the trigger list into the model's JSON before it is parsed, so
 * the components come into being as those of a loaded model do. The tests then kick through the
 * animator, the handler or a call by name, advance frames with `step`, and count the emitters
 * below `stage`. The model is a child of `stage` too, so an empty stage means that it has gone as
 * well.
 */
#include "common/components/anim_event_handler.h"
#include "common/components/main_audio.h"
#include "common/components/model_components.h"
#include "engine/assets/model.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_model.h"

namespace {

using namespace Engine;
using namespace Kavo::Common::Components;

struct AnimEvents : Testing::EngineTest {
    /// The sample model under `stage`, with a handler of these triggers on a node.
    SceneObject& creature(int node, const char* triggers) {
        // The JSON names components by type, so the types are registered before a model is made
        // from it.
        registerModelComponents();
        Testing::SampleModel sample;
        // A reference into the sample's JSON: what is pushed here is in the bytes that `glb`
        // gives.
        Json& components = sample.json["nodes"][node]["extras"]["components"];
        components.push_back({{"type", "AnimEventHandler"}, {"_trigList", Json::parse(triggers)}});
        if (node == kTarget)
            components.push_back({{"type", "AnimEventColTrig"}, {"_anchorTran", "Body"}});
        return Model::parse(sample.glb(), "Creature")->instantiate(&stage);
    }
    // Searches anew at each call. A pointer from it should not be kept over a `step`, which may
    // destroy the effect.
    std::vector<ParticleEmitter*> effects() { return stage.getAllInChildren<ParticleEmitter>(); }

    static constexpr int kRoot = 0;
    static constexpr int kTarget = 2;
    SceneObject& stage = create("Stage");
};

TEST_F(AnimEvents, ComponentsThatLackWhatTheyWorkOnCauseNoFault) {
    registerModelComponents();
    Testing::SampleModel sample;
    // Replaces the node's component list, so these stand there without the others they would work
    // with.
    sample.json["nodes"][kRoot]["extras"]["components"] = Json::parse(R"([{"type": "FlashingComp"},
        {"type": "CapsuleColliderExpander"}, {"type": "BlinkingCpn", "_IsOn": true}])");
    Model::parse(sample.glb(), "Creature")->instantiate(&stage);
    step(5); // The fixture counts faults.
}

TEST_F(AnimEvents, AClipsEffectEmitsUntilTheStateChangesAndThenLivesOutItsTime) {
    SceneObject& model =
        creature(kRoot, R"([{"kickType": 13, "effPrefab": "Puff", "anchor": "Body", "maxLifeTime": 0.5}])");
    // The trigger's kick type 13 is `B_3`, and it is the clip that kicks it, not the test.
    model.require<Animator>().setTrigger("Tap");
    step(55);
    ASSERT_EQ(effects().size(), 1U);
    EXPECT_EQ(effects()[0]->object().path(), "/Stage/Puff(Clone)");
    EXPECT_NEAR(effects()[0]->transform().position().y, 1, 0.05);
    EXPECT_TRUE(effects()[0]->isEmitting());
    // At 60 frames a second the life of 0.5 s is 30 frames. The effect was there by frame 55 and
    // still is at 85, so its life counts from the end of emission, not from its start. Ten frames
    // later it is gone.
    step(30);
    EXPECT_FALSE(effects().at(0)->isEmitting());
    step(10);
    EXPECT_TRUE(effects().empty());
}

TEST_F(AnimEvents, AOnceOnlyEntryRearmsWithTheStateAndHoldsUpNoOther) {
    SceneObject& model = creature(kRoot, R"([{}, {"effPrefab": "Puff", "isJustOnce": true, "maxLifeTime": 9},
                                             {"effPrefab": "Puff", "anchor": "Body", "isFollowAnchor": true, "emissionTime": 0.1}])");
    auto& handler = model.require<AnimEventHandler>();
    handler.Kick(KickType::A_0);
    handler.Kick(KickType::A_0);
    handler.Kick(KickType::Z_9);
    // The first kick gives two effects, the second only the one that may repeat, and `Z_9` matches
    // no entry: three in all. The empty entry before them does not stop the later ones.
    EXPECT_EQ(effects().size(), 3U);
    EXPECT_EQ(model.find("Body")->children().size(), 2U);
    // The two following effects emit for 0.1 s, which is 6 frames, and end. The once-only one has
    // 9 s to live and stays.
    step(10);
    EXPECT_EQ(effects().size(), 1U);

    model.require<Animator>().play("Hop");
    step();
    handler.Kick(KickType::A_0);
    // The change to `Hop` has rearmed the once-only entry, so one kick adds two effects to the one
    // still living.
    EXPECT_EQ(effects().size(), 3U);
    model.call("KickAllEnd");
    step();
    EXPECT_TRUE(stage.children().empty());
}

TEST_F(AnimEvents, TheTapTargetFollowsItsModelLimitsItsEffectsAndEndsWithIt) {
    SceneObject& model = creature(kTarget, R"([{"kickType": 1}, {"kickType": 2, "effPrefab": "Puff"}])");
    model.setLayer(14);
    model.transform().setPosition({0, 5, 0});
    step();
    SceneObject* target = stage.find("Target");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->layer(), 14);
    // The target stands under `stage` by itself, yet keeps its offset of 1 in x from the model,
    // which was moved to y 5.
    EXPECT_EQ(target->transform().position(), Vec3(1, 5, 0));

    for (int tap = 0; tap < 7; ++tap)
        target->require<AnimEventColTrig>().KickAnim();
    // Seven taps leave six effects, the most at one time.
    ASSERT_EQ(effects().size(), 6U);
    EXPECT_EQ(effects()[0]->object().layer(), 14);
    // Only the model is destroyed here. Its target and effects must go with it although they are
    // not its children.
    model.destroy();
    step(2);
    EXPECT_TRUE(stage.children().empty());
}

TEST_F(AnimEvents, ASoundPlaysOnTheFirstEffectChannel) {
    const auto clip = std::make_shared<AudioClip>(std::vector<std::int16_t>(88200), 44100);
    SceneObject& model = stage.createChild("Model", [&](SceneObject& object) {
        object.add<AnimEventHandler>()._trigList = {{.kickType = KickType::B_3, .audioClip = clip}};
    });
    // The kick type arrives as text: "13" is the number of `B_3`.
    model.call("Kick", "13");
    EXPECT_TRUE(MainAudio::GetInstance().isPlaying(1));
}

} // namespace
