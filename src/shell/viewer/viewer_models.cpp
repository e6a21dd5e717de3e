#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"
#include "shell/viewer/viewer.h"

namespace Kavo::Pomu::App::Viewer {

using namespace Engine;
using AssetBundles::AssetBundleManager;

namespace {

constexpr int kGoods = 0;

void playMotion(SceneObject& model, int number) {
    auto* animator = model.get<Animator>();
    if (animator && number > 0)
        animator->setTrigger(Common::PrefabLoader::triggerOf(number));
    else if (animator)
        animator->stop();
}

} // namespace

Routine Viewer::PerformMotionChange(int motionId) {
    const MotionMst::Param row = PomuData::motionDic().at(motionId);
    const Cast<int> ids{row.propId, row.charaId01, row.charaId02};
    const Cast<int> numbers{row.propMotionId, row.charaMotionId01, row.charaMotionId02};

    const bool isReused = ids == _lastIds;
    co_await (isReused ? Main::WaitLoadingAsset(false) : replaceModels(ids));
    if (AssetBundleManager::HasError()) {
        showId(motionId, "... Error");
        co_return;
    }
    co_await NextFrame{};
    for (std::size_t member = 0; member < ids.size(); ++member) {
        const Object& model = _lastGobjs[member];
        if (!model || (isReused && member != kGoods && numbers[member] < 0))
            continue;
        model->setActive(true);
        playMotion(*model, numbers[member]);
    }
    _lastIds = ids;
    showId(motionId);
}

Routine Viewer::replaceModels(Cast<int> ids) {
    for (const Object& model : std::exchange(_lastGobjs, {}))
        if (model)
            model->destroy();
    _lastIds = {};
    for (const std::string& bundle : _loadedAssetBundles)
        AssetBundleManager::UnloadAssetBundle(bundle);
    AssetBundleManager::ClearProgressInfo();
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame{};

    // They stay hidden until all have come, and can begin their play together.
    const auto arrive = [this](int member, SceneObject& model) {
        model.setParent(_domeTran.get());
        Kavo::Common::Utils::ExtensionGameObject::SetLayerRecursively(
            model, member == kGoods ? Const::LAYER_PROP_NO : Const::LAYER_CHARA_NO);
        model.transform().setPosition(Vec3(0));
        model.setActive(false);
        _lastGobjs.at(member) = model;
    };
    const Lifetime scope;
    // An id that the tables lack leaves its place empty.
    const auto load = [&](int member, const auto& table) {
        const auto* row = table.find(ids[member]);
        if (!row) {
            Log::error(fmt::format("No model has the id {}", ids[member]));
            return;
        }
        Main::LoadAssetBundle<Model>(row->assetBundleName, row->path, member, true, {scope, arrive});
        _loadedAssetBundles.insert(row->assetBundleName);
    };
    load(kGoods, PomuData::propDic());
    for (const int member : {1, 2})
        if (ids[member] > 0)
            load(member, PomuData::charaDic());
    co_await Main::WaitLoadingAsset(false);
}

} // namespace Kavo::Pomu::App::Viewer
