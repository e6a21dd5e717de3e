/*
 * Builds models from a small sample file and from damaged copies of it. A test edits the sample's
 * JSON or its binary part, packs it with glb(), parses that and instantiates the result, then
 * looks at the pixels, ray hits, animation or components that come of it. survives() runs that
 * whole path for the damaged files, where a ModelError is the one accepted way to fail.
 */
#include "engine/animation/animator.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/model.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "tests/support/drawing_test.h"
#include "tests/support/sample_model.h"

namespace {

using namespace Engine;
using Testing::SampleModel;

struct Models : Testing::DrawingTest {
    Models() { Screen::setDeviceSize({100, 100}); }
    // Some tests put in a sink of their own, one of which refers to a local variable, so it must
    // not stay for later tests.
    ~Models() override { Log::setSink({}); }

    /// Whether the file is accepted. If so, it must also survive being built, played and drawn.
    bool survives(const Bytes& glb) {
        try {
            SceneObject& object = Model::parse(glb, "Sample")->instantiate();
            if (auto* animator = object.get<Animator>())
                animator->setTrigger("Tap");
            step(2, Draw::Always);
            Physics::castRay({{0, 0, 10}}, 100);
            object.destroyNow();
            return true;
        } catch (const ModelError&) {
            // Only ModelError counts as a refusal. Any other exception leaves this method and
            // fails the test.
            return false;
        }
    }

    Camera& camera = addCamera();
    SampleModel sample;
};

TEST_F(Models, ACopyIsBuiltDrawnHitAndAnimatedAfterItsModelHasGone) {
    // The parsed model is a temporary that this test does not keep beyond this statement, so all
    // that follows works on the copy alone.
    SceneObject& object = Model::parse(sample.glb(), "Sample")->instantiate();
    EXPECT_EQ(object.path(), "/Sample(Clone)");
    EXPECT_EQ(object.find("Puff"), nullptr);
    shot();
    // Factor, texture and vertex colour each take out a channel, and the file's colours are linear.
    EXPECT_TRUE(Testing::looksLike(pixelAt({65, 50}), {0.5f, 0, 0}));

    // The ray starts at z 10 and is to hit after 6, that is at z 4.
    const auto hit = Physics::castRay({{2.5f, 0, 10}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6, 1e-3);

    const Transform& body = object.find("Body")->transform();
    object.require<Animator>().setTrigger("Tap");
    step(15);
    EXPECT_NEAR(body.position().y, 0.5f, 1e-3);
    step(60);
    EXPECT_TRUE(object.require<Animator>().state().is("Idle"));
    EXPECT_EQ(body.position(), Vec3(1, 0, 0));
}

TEST_F(Models, ComponentsWakeWithTheirFieldsAndABadOneSpoilsNothingElse) {
    struct Probe : Component {
        // Judged at the moment of waking, so it is true only if the fields were filled in before
        // onCreate().
        void onCreate() override { wokeWired = friendNode && material && textures.size() == 1; }
        Handle<SceneObject> friendNode;
        MaterialPtr material;
        std::vector<TexturePtr> textures;
        bool wokeWired = false;
    };
    ComponentRegistry::add<Probe>("Probe", [](Probe& probe, const ComponentFields& fields) {
        probe.friendNode = fields.node("friend");
        probe.material = fields.material("material");
        probe.textures = fields.textures("textures");
    });
    // Two faults on node 0, an unregistered type and a friend that does not exist, should log one
    // error each and leave the sound Probe on Body untouched.
    sample.json["nodes"][0]["extras"]["components"] =
        Json::parse(R"([{"type": "Unheard"}, {"type": "Probe", "friend": "Nobody"}])");
    sample.json["nodes"][1]["extras"]["components"] = Json::parse(
        R"([{"type": "Probe", "friend": "Target", "material": "Skin", "textures": ["Magenta"]}])");
    int errors = 0;
    Log::setSink([&](Log::Level, std::string_view) { ++errors; });
    SceneObject& object = Model::parse(sample.glb(), "Sample")->instantiate();
    EXPECT_TRUE(object.find("Body")->require<Probe>().wokeWired);
    EXPECT_EQ(errors, 2);
}

TEST_F(Models, UnsoundFilesAreRefused) {
    const std::vector<std::pair<const char*, Json>> changes{
        {"/accessors/0/count", 5},
        {"/accessors/0/count", 3}, // An index is left without its vertex.
        {"/accessors/0/byteOffset", 4},
        {"/accessors/1/count", 5},
        {"/accessors/2/count", 2},
        {"/accessors/3/count", 0},
        {"/accessors/4/count", 1},
        {"/bufferViews/0/byteOffset", UINT64_MAX},
        {"/bufferViews/2/byteStride", 1 << 30},
        {"/bufferViews/5/byteLength", 1 << 20},
        {"/buffers/0/uri", "../../etc/passwd"},
        {"/nodes/1/children", {0}},
        {"/nodes/1/children", {2}},
        {"/nodes/1/mesh", -1},
        {"/nodes/1/translation/0", 1e300},
        {"/nodes/0/extras/animator/states/1/next", "Nowhere"},
        {"/animations/0/channels/0/target/node", 4},
        {"/textures/0/source", 1},
    };
    for (const auto& [pointer, value] : changes) {
        // A fresh copy for each change, so that a refusal is due to that one value.
        SampleModel changed = sample;
        changed.json[Json::json_pointer(pointer)] = value;
        EXPECT_FALSE(survives(changed.glb())) << pointer;
    }
    const Bytes whole = sample.glb();
    // Tries each shorter beginning of the file, from no bytes at all to all but the last. The
    // whole file is accepted afterwards, which shows that the sample itself was not the reason for
    // the refusals.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        ASSERT_FALSE(survives({whole.begin(), end}));
    EXPECT_TRUE(survives(whole));
}

// The sanitizers are the judges here.
TEST_F(Models, NoValueAndNoByteCanDoHarm) {
    Log::setSink([](Log::Level, std::string_view) {});
    sample.json["nodes"][3]["extras"]["template"] = false;
    // Flattening gives each leaf under its JSON pointer, which is how the loop finds the same
    // place in the copy.
    const Json leaves = sample.json.flatten();
    for (const auto& leaf : leaves.items()) {
        for (const Json& value :
             {Json(-1), Json(0), Json(2), Json(999'999'999), Json(1e-30), Json("x"), Json()}) {
            SampleModel changed = sample;
            changed.json[Json::json_pointer(leaf.key())] = value;
            // The result is ignored, since a changed file may be accepted or refused. It only must
            // not crash or throw anything but a ModelError.
            survives(changed.glb());
        }
    }
    for (std::uint8_t& byte : sample.binary) {
        const std::uint8_t was = std::exchange(byte, 0xFF);
        survives(sample.glb());
        // Puts the byte back, so that only one byte is wrong at a time.
        byte = was;
    }
}

} // namespace
