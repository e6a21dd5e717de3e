/*
 * Registers names so that models and scene requests can be resolved to code later: first the
 * components, then the scenes with the function that builds each. The builders are passed as
 * pointers and not called, so defining a scene creates no objects.
 */
#include "scenes/catalog.h"

#include "common/components/model_components.h"
#include "data/const.h"
#include "engine/assets/component_registry.h"
#include "engine/scene/world.h"
#include "home/food/food_objects.h"
#include "screens/book/book_anim_event_cpn.h"
#include "screens/lottery/goods_anim_cpn.h"
#include "shell/assets/rotation_zero.h"

namespace Scenes {

using namespace Engine;
using namespace Kavo::Pomu::App;

void defineScenes() {
    Kavo::Common::Components::registerModelComponents();
    ComponentRegistry::add<Common::RotationZero>("RotationZero");
    ComponentRegistry::add<Home::Cpnt::GoodsAnimCpn>("GoodsAnimCpn");
    ComponentRegistry::add<Common::Cpnt::FoodObjCpn>("FoodObjCpn", &Common::Cpnt::FoodObjCpn::fromModel);
    ComponentRegistry::add<Common::Cpnt::FoodShipCpn>("FoodShipCpn");
    // This component needs a node of its own model, so it comes with a function that reads the
    // node from the field "charaAnchor" and stores it.
    ComponentRegistry::add<Common::Cpnt::BookAnimEventCpn>(
        "BookAnimEventCpn",
        [](auto& book, const ComponentFields& fields) { book._anchor = fields.node("charaAnchor"); });

    World::define("Main", buildMain);
    World::define(Const::SCENE_TITLE, buildTitle);
    World::define(Const::SCENE_GOODS_TUHAN, buildGoodsTuhan);
    World::define(Const::SCENE_GOODS_TREASURE, buildGoodsTreasure);
    World::define(Const::SCENE_HOME, buildHome);
    World::define(Const::SCENE_FRIEND_HOME, buildFriendHome);
    World::define(Const::SCENE_VIEWER, buildViewer);
}

} // namespace Scenes
