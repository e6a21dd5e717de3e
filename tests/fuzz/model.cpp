/*
 * Parses a model file, builds it into a scene with a camera, runs a few frames and then drives its
 * animators through their states. The target borrows the engine's test fixture for its clock and
 * frame steps, so one world serves all inputs and has to be emptied after each model that was
 * built. Seeds are a sample enriched with components, followed by the smaller models out of the
 * built bundles.
 */
#include "engine/assets/model.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "scenes/catalog.h"
#include "tests/fuzz/target.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_model.h"

namespace Fuzz {
namespace {

using namespace Engine;

/// The creatures are larger, use nothing that the goods do not, and would take nearly all the time.
constexpr std::size_t kLargestSeed = 50'000;

/// With the components that no built model has.
std::string sampleWithComponents() {
    // The JSON is edited in place and packed by glb() only at the end, so the file's lengths fit
    // the added components.
    Testing::SampleModel sample;
    Json& nodes = sample.json["nodes"];
    nodes[0]["extras"]["components"] = Json::parse(R"([
        {"type": "AnimEventHandler", "_maxEffCnt": 2, "_trigList": [{"kickType": 13, "effPrefab": "Puff",
         "anchor": "Body", "isFollowAnchor": true, "emissionTime": 0.1, "maxLifeTime": 0.1}]},
        {"type": "BlinkingCpn", "iAwayPos": [0, 9, 0], "iTgtTran": "Target", "_IsOn": true},
        {"type": "EffectSortingLayerCpn", "_layerName": "Front", "_sortingOrder": 2}])");
    nodes[1]["extras"]["components"] = Json::parse(R"([{"type": "FlashingComp", "Speed": 500, "Delay": 1},
        {"type": "BillboardCpn", "iCamTran": "Root"}, {"type": "RotateCpn", "speed": 40}])");
    nodes[2]["extras"]["collider"]["trigger"] = true;
    nodes[2]["extras"]["components"] = Json::parse(R"([{"type": "CapsuleColliderExpander"},
        {"type": "AnimEventHandler"}, {"type": "AnimEventColTrig", "_anchorTran": "Body"}])");
    sample.json["animations"][0]["extras"]["events"].push_back({{"time", 0.95}, {"name", "KickAllEnd"}});
    return std::string(asText(sample.glb()));
}

/// The input is a .glb file, which is parsed, built with the game's components, and played.
class ModelFile : public Target, Testing::EngineTest {
public:
    // Done once for the target's whole life, not for each input.
    ModelFile() { Scenes::defineScenes(); }

private:
    // The fixture demands a test body before it can be constructed; the fuzzer calls accepts()
    // instead, so it stays empty.
    void TestBody() override {}

    std::vector<std::string> seeds() override {
        std::vector<std::string> files{sampleWithComponents()};
        for (const auto& [name, file] : builtBundles()) {
            // A built bundle that cannot be unpacked throws here, rather than quietly leaving its
            // models out of the seeds.
            const BundleEntries entries = unpackBundle(file).value();
            for (const auto& [entry, bytes] : entries)
                if (entry.ends_with(".glb") && bytes.size() <= kLargestSeed)
                    files.push_back(bytes);
        }
        return files;
    }

    bool accepts(std::string_view input) override {
        ModelPtr model;
        try {
            model = Model::parse(asBytes(input), "Model");
        } catch (const ModelError&) {
            // Nothing has been created yet, so there is nothing to clear on this way out.
            return false;
        }
        // Needed for each input, because the clearing at the end takes the camera away with the
        // model.
        create("Camera").add<Camera>();
        const Handle<SceneObject> root = model->instantiate();
        pass();
        // Looked at after the frames, since a model's own components may have removed the root
        // during them.
        if (root)
            play(*root);
        World::clear();
        return true;
    }

    std::string mutate(std::string input, Mutator& mutator) override { return mutator.glb(input); }

    /// Two long frames.
    void pass() {
        for (int frame = 0; frame < 2; ++frame) {
            clock->advance(0.3);
            step();
        }
    }

    /// All animators go through their states and triggers side by side.
    void play(SceneObject& root) {
        constexpr std::size_t kMostTurns = 12;
        std::vector<Handle<Animator>> animators;
        // Handles are kept instead of references, and tested on every turn, because the frames
        // between turns may destroy an animator.
        for (const auto& animator : root.getAllInChildren<Animator>())
            animators.emplace_back(animator);
        bool played = true;
        for (std::size_t turn = 0; played && turn < kMostTurns; ++turn) {
            played = false;
            for (const Handle<Animator>& animator : animators) {
                // Animators with 2 and 5 states take part in turns 0 to 1 and 0 to 4; turn 5 then
                // finds nobody to play and ends the loop before the limit of 12.
                if (!animator || turn >= animator->graph()->states.size())
                    continue;
                const AnimationGraph& graph = *animator->graph();
                animator->play(graph.states[turn].name);
                // States and transitions are paired by index alone, so the trigger set need not
                // belong to a transition out of the state being played.
                if (turn < graph.transitions.size())
                    animator->setTrigger(graph.transitions[turn].trigger);
                // Skips most of the clip in one go, 1.8 seconds of a 2 second one, before pass()
                // runs its frames.
                animator->advance(graph.states[turn].clip.length * 0.9F);
                played = true;
            }
            pass();
        }
    }
};

} // namespace

TargetPtr modelTarget() {
    return std::make_unique<ModelFile>();
}

} // namespace Fuzz
