/*
 * Turns rows of the master data into orders, and starts a load for each that puts the object into
 * the scene when it arrives. The public loaders differ mainly in the Order they fill in; load()
 * does the common work of parenting, layer, position and activity before it calls back. The rows
 * come from PomuData, so LoadDataMst has to have delivered before the other loaders are used.
 * CheckLoadingError is for afterwards, when the loads have ended and a failure has to be put to
 * the player.
 */
#include "shell/assets/prefab_loader.h"

#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common {

using namespace Engine;

namespace {

/// What to load, and what to do with it before it is handed over.
struct Order {
    std::string bundle;
    std::string path;
    bool unload = false;
    // Unset leaves the object's layers as they were loaded.
    std::optional<int> layer;
    /// In the world.
    std::optional<Vec3> position;
    bool active = true;
};

// Returns before the object exists, so the order and the callback are copied into `arrive`. The
// parent is captured by reference only, which holds because the load's callback is tied to the
// parent's lifetime.
void load(SceneObject& parent, const Order& order, const PrefabLoader::Arrival& cb) {
    const auto arrive = [&parent, order, cb](int, SceneObject& object) {
        // The object has already been built when the callback's owner turns out to be gone, so it
        // is destroyed here or it would stay in the scene with nobody to look after it.
        if (cb.orphaned()) {
            object.destroyNow();
            return;
        }
        object.setParent(&parent);
        if (order.layer)
            Kavo::Common::Utils::ExtensionGameObject::SetLayerRecursively(object, *order.layer);
        // Set after parenting, as this is a world position and has to hold under the new parent.
        if (order.position)
            object.transform().setPosition(*order.position);
        // Done before the callback, which therefore sees the object in its final state and may
        // activate it itself.
        if (!order.active)
            object.setActive(false);
        cb(object);
    };
    Main::LoadAssetBundle<Model>(order.bundle, order.path, 0, order.unload, {parent, arrive});
}

Order domeOrder(const DomeMst::Param& dome) {
    return {.bundle = dome.assetBundleName, .path = dome.path, .unload = true, .layer = Const::LAYER_DOME_NO};
}

// `food01` is used as a world position; the dome's own position is not added, unlike for
// footprints.
Order foodOrder(const DomeMst::Param& dome) {
    return {.bundle = Const::DOME_COMMON,
            .path = Const::FOOD_PREFAB_PATH,
            .layer = Const::LAYER_PROP_NO,
            .position = dome.food01};
}

Order shipOrder(const FoodMst::Param& food) {
    return {.bundle = food.shipAssetBundleName,
            .path = food.shipPath,
            .layer = Const::LAYER_PROP_NO,
            .active = false};
}

} // namespace

std::optional<Vec3> PrefabLoader::adBoxPosition(int domeId) {
    switch (domeId) {
    case Const::ASSET_BG001: return Vec3(2, 7.5F, 1);
    case Const::ASSET_BG002: return Vec3(3, -3.75F, 1);
    case Const::ASSET_BG003: return Vec3(-4.5F, 1, 1);
    // Without a position, load() leaves the box where parenting put it.
    default: return std::nullopt;
    }
}

void PrefabLoader::LoadDataMst() {
    const auto arrive = [](int, const Json& tables) {
        try {
            // If the tables cannot be parsed, Init is not reached. The exception stops here and is
            // logged, so whoever waits for the load has to find out in another way that the data
            // is not there.
            PomuData::Init(DataMst::fromJson(tables));
        } catch (const std::exception& failure) {
            Log::error(std::string("The master data cannot be used: ") + failure.what());
        }
    };
    Main::LoadAssetBundle<Json>(Const::DATA_MST_ASSET_BUNDLE_NAME, Const::DATA_MST_ASSET_PATH, 0, true,
                                arrive);
}

void PrefabLoader::LoadDome(Node& root, Arrival cb) {
    Order order = domeOrder(PomuData::domeParam());
    order.position = root.transform().position();
    load(root, order, cb);
}

// Sets no position, unlike LoadDome, so the dome stays where parenting under the root puts it.
void PrefabLoader::LoadFriendDome(Node& root, Arrival cb) {
    load(root, domeOrder(PomuData::friendDomeParam()), cb);
}

void PrefabLoader::LoadFood(Node& dome, Arrival cb) {
    load(dome, foodOrder(PomuData::domeParam()), cb);
}

void PrefabLoader::LoadFriendFood(Node& dome, Arrival cb) {
    load(dome, foodOrder(PomuData::friendDomeParam()), cb);
}

void PrefabLoader::LoadFoodShip(Node& dome, Arrival cb) {
    load(dome, shipOrder(PomuData::foodDat()), cb);
}

void PrefabLoader::LoadFriendFoodShip(Node& dome, Arrival cb) {
    load(dome, shipOrder(PomuData::friendFoodDat()), cb);
}

void PrefabLoader::LoadFootPrint(Node& dome, ObjectList& list) {
    const std::vector<int> ids = PomuData::footprint();
    const std::vector<Vec3> positions = PomuData::footprintPosTbl();
    // Ids and positions are paired by index and the longer list is cut: five ids and three
    // positions give three prints at most. An id without a row is skipped, and the later pairs do
    // not shift.
    for (std::size_t i = 0; i < std::min(ids.size(), positions.size()); ++i) {
        if (const FootPrintMst::Param* row = PomuData::footPrintDic().find(ids[i])) {
            load(dome,
                 {.bundle = row->assetBundleName,
                  .path = row->path,
                  .unload = true,
                  .layer = Const::LAYER_PROP_NO,
                  .position = positions[i] + dome.transform().position()},
                 {list, [&list](SceneObject& print) { list.objects.emplace_back(print); }});
        }
    }
}

void PrefabLoader::UnLoadGameObject(ObjectList& list) {
    // The list is emptied first, and handles whose object has already gone are passed over. A
    // print still being loaded is added to the emptied list when it arrives.
    for (const Handle<SceneObject>& object : std::exchange(list.objects, {})) {
        if (object)
            object->destroy();
    }
}

void PrefabLoader::LoadTreasureBox(Node& dome, Arrival cb) {
    const DomeMst::Param& row = PomuData::friendDomeParam();
    load(dome,
         {.bundle = row.treasureBoxAssetBundleName,
          .path = row.treasureBoxPath,
          .layer = Const::LAYER_PROP_NO,
          .position = row.treasureBoxPos,
          .active = false},
         cb);
}

void PrefabLoader::LoadAdTreasureBox(Node& dome, Arrival cb) {
    load(dome,
         {.bundle = "treasure_01",
          .path = "Treasure01",
          .unload = true,
          .layer = Const::LAYER_PROP_NO,
          .position = adBoxPosition(PomuData::domeId()),
          .active = false},
         cb);
}

void PrefabLoader::LoadBook(Node& parent, Arrival cb) {
    // The config row must exist by now, so the master data has to be loaded before this is called.
    const ConfigMst::Param& config = *PomuData::confMst();
    load(parent,
         {.bundle = config.charaBookAssetBundleName,
          .path = config.charaBookAssetPath,
          .unload = true,
          .layer = Const::LAYER_CHARA_EX_TOP_NO,
          .active = false},
         cb);
}

void PrefabLoader::LoadChara(Node& parent, int charaId, Callback<void(int, SceneObject&)> cb) {
    const CharaMst::Param* row = PomuData::charaDic().find(charaId);
    // With an unknown id the callback is not called at all, so a caller must not count on an
    // answer for each request.
    if (!row) {
        Log::error(fmt::format("No creature has the id {}", charaId));
        return;
    }
    // Passed on as unowned, so load() does not look after the caller's lifetime; `cb` is asked
    // here instead. Idle starts before the callback, which can then choose another motion. The id
    // is handed back so that one callback can serve several creatures.
    const auto arrive = [charaId, cb = std::move(cb)](SceneObject& creature) {
        playIdle(creature);
        if (cb.orphaned())
            creature.destroyNow();
        else
            cb(charaId, creature);
    };
    load(parent, {.bundle = row->assetBundleName, .path = row->path}, Arrival::unowned(arrive));
}

void PrefabLoader::playIdle(Node& object) {
    if (auto* animator = object.get<Animator>())
        animator->play("Idle");
}

Routine PrefabLoader::CheckLoadingError(Callback<void(bool)> cb) {
    // Read once, before the popup suspends the routine, so the callback reports what was found at
    // the start.
    const bool failed = AssetBundles::AssetBundleManager::HasError();
    if (failed) {
        const Reply<> retry;
        co_await Main::ErrorPopup("Load Error", retry, {});
        Main::MinLoadingProgress(5);
        // `retry` carries the player's answer once the popup has closed: true leads home, false to
        // the title.
        Main::SceneChange("", retry ? Const::SCENE_HOME : Const::SCENE_TITLE);
    }
    cb(failed);
}

} // namespace Kavo::Pomu::App::Common
