// The sample world itself, as the build has made it.

#include "engine/animation/animator.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/model.h"
#include "engine/core/application.h"
#include "tests/support/engine_test.h"
#include "tools/content/build.h"

namespace Content {
namespace {

using Engine::SceneObject;

class SampleWorld : public Testing::EngineTest {
protected:
    // The models name these component types. Registering each as a plain Component lets them load
    // without the classes of the game.
    SampleWorld() {
        for (const char* type :
             {"AnimEventHandler", "AnimEventColTrig", "FoodObjCpn", "FoodShipCpn", "BookAnimEventCpn"})
            Engine::ComponentRegistry::add<Engine::Component>(type);
    }

    // Goes the way from catalogue to bundle file to model. A bundle that does not unpack or lacks
    // the model throws here and so fails the test.
    SceneObject& load(const std::string& name) {
        const auto file =
            Engine::Application::builtFolder() / "assets/Android" / sources.catalogue.assets.at(name).bundle;
        const std::string glb = Engine::unpackBundle(Engine::Files::readText(file)).value().at(name + ".glb");
        return Engine::Model::parse(Engine::asBytes(glb), name)->instantiate();
    }

    static void play(SceneObject& model, const std::string& trigger, float seconds) {
        auto& animator = model.require<Engine::Animator>();
        animator.setTrigger(trigger);
        // A step of no length lets the trigger take effect, so the state can be checked before any
        // of its time has passed.
        animator.advance(0);
        EXPECT_TRUE(animator.state().is(trigger)) << model.name() << " " << trigger;
        animator.advance(seconds);
    }

    Sources sources{CONTENT_FOLDER};
};

TEST_F(SampleWorld, EveryModelLoadsFromItsBundleAndTakesItsTriggers) {
    for (const auto& [name, asset] : sources.catalogue.assets) {
        SceneObject& model = load(name);
        for (const std::string& trigger : asset.triggers)
            play(model, trigger, .1f);
    }
}

TEST_F(SampleWorld, CreaturesStayOnTheirSeatsLapAfterLap) {
    for (const auto& [name, roles] : sources.catalogue.casting) {
        SceneObject& creature = load(name);
        for (const auto& [number, role] : roles) {
            SceneObject& goods = load(role.goods);
            // The short time lies early in the motion, the long one many laps later, where a small
            // difference in length between the two animations would have added up. Creature and
            // goods are played separately for the same time, as nothing else keeps them in step.
            for (const float seconds : {.7f, 61.3f}) {
                play(goods, motionState(role.play), seconds);
                play(creature, motionState(number), seconds);
                const SceneObject* seat = goods.findDeep(fmt::format("Seat{}", role.seat));
                // Compared are world positions, so the creature's track must already contain the
                // movement of the seat.
                EXPECT_LT(glm::distance(creature.find("Stand")->transform().position(),
                                        seat->transform().position()),
                          .03f)
                    << name << " on " << role.goods;
            }
        }
    }
}

TEST_F(SampleWorld, AFullDomeStaysNearItsTriangleBudget) {
    const auto average = [&](const char* table) {
        const Json& rows = sources.catalogue.tables[table]["param"];
        std::size_t triangles = 0;
        // The models are built without a casting, since roles add motions and the budget counts
        // only triangles.
        for (const Json& row : rows)
            triangles += buildModel(sources.cookbook, {}, row["path"]).triangles();
        // Whole-number division rounds the average down, and the table needs at least one row.
        return triangles / rows.size();
    };
    // A full dome is taken as one dome with eight goods and eight creatures of average size.
    EXPECT_LT(average("dome") + 8 * average("prop") + 8 * average("chara"), 44000);
}

} // namespace
} // namespace Content
