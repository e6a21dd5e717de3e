/*
 * Shows the loading percentage and lets a scene wait until its assets are there. `onUpdate` draws
 * the shown fraction towards the bundle manager's progress each frame, while `MinLoadingProgress`
 * and `MaxLoadingProgress` set it outright at the two ends of a load. The wait counts quiet frames
 * and, after a bundle error, can lead into a reload of the scene.
 */
#include "engine/core/time.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using AssetBundles::AssetBundleManager;

void Main::onUpdate() {
    // The bar never slips back here: at 0.5 with a target of 0.3 it stays at 0.5. With a target of
    // 1 and a frame of 0.02 seconds it moves to 0.51.
    showProgress(
        std::max(_loadingProg, lerp(_loadingProg, AssetBundleManager::LoadingProgress(), Time::delta())));
}

void Main::showProgress(float fraction) {
    _loadingProg = fraction;
    // The cast cuts off, so 0.999 still shows 99.
    _txtLoadProg->setText(std::to_string(static_cast<int>(fraction * 100)));
}

void Main::setProgText(Handle<Ui::Text> label) {
    if (_sInst)
        _sInst->_txtLoadProg = std::move(label);
}

void Main::MinLoadingProgress(int dummy_total) {
    if (!_sInst)
        return;
    _sInst->showProgress(0);
    AssetBundleManager::setDummyTotal(dummy_total);
}

void Main::MaxLoadingProgress() {
    if (!_sInst)
        return;
    _sInst->showProgress(1);
    AssetBundleManager::FixDummyTotal();
}

void Main::OpenLightLoading() {
    if (_sInst)
        _sInst->_lightLoading->Open();
}

void Main::CloseLightLoading() {
    if (_sInst)
        _sInst->_lightLoading->ForceClose();
}

Routine Main::WaitLoadingAsset(bool use_retry_popup) {
    if (_sInst)
        co_await _sInst->_WaitLoadingAsset(use_retry_popup);
}

Routine Main::_WaitLoadingAsset(bool use_retry_popup) {
    co_await NextFrame{};
    _loadCompleteWait = LOAD_COMPLETE_WAIT;
    do {
        // An outstanding download starts the count of 20 again. The count stops falling at -1,
        // however long `isLoading` keeps the loop going.
        if (AssetBundleManager::LoadedCnt() < AssetBundleManager::LoadTotal())
            _loadCompleteWait = LOAD_COMPLETE_WAIT;
        else if (_loadCompleteWait >= 0)
            --_loadCompleteWait;
        co_await NextFrame{};
        // Loads from bundles that are in memory already can outlast the quiet frames.
    } while (!AssetBundleManager::HasError() && (_loadCompleteWait > 0 || isLoading()));

    if (!use_retry_popup || !AssetBundleManager::HasError()) {
        co_await NextFrame{};
        co_return;
    }
    const Reply<> retry;
    co_await askToLoadAgain(retry);
    // Awaited, or the doomed scene would go on without its objects and lift the cover.
    if (retry)
        co_await start(_ReSceneChange(false));
    else
        EndFailedSceneChange();
    for (int frame = 0; frame < 6; ++frame)
        co_await NextFrame{};
}

} // namespace Kavo::Pomu::App
