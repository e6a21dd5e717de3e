/*
 * Replaces one scene by another behind a cover. `_SceneChange` shows a tip, fades out, cleans up
 * with `Finalize`, and then loads the new scene, which normally lifts the cover itself.
 * `_isSceneChanging` keeps further requests out meanwhile; after a load error it stays set until
 * the scene is loaded afresh or `EndFailedSceneChange` releases it.
 */
#include "common/utils/extension_game_object.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

using namespace Engine;

namespace {

// The fades wait for this time, not for a signal from `_fadeCtrl`, so it has to cover the fade's
// real length.
constexpr double kFadeSeconds = 0.5;

} // namespace

void Main::SceneChange(const std::string& /*scene_bundle*/, const std::string& scene, bool auto_fadein) {
    if (!_sInst || _sInst->_isSceneChanging)
        return;
    // Set before the routine starts, so a second request in the same frame is ignored already.
    _sInst->_isSceneChanging = true;
    _sInst->_toScene = scene;
    _sInst->start(_sInst->_SceneChange(scene, auto_fadein));
}

void Main::ReSceneChange(bool auto_fadein) {
    if (_sInst)
        _sInst->start(_sInst->_ReSceneChange(auto_fadein));
}

void Main::EndFailedSceneChange() {
    // Releases just a change that failed; one that is still running keeps its flag, and a repeated
    // call does nothing.
    if (_sInst && std::exchange(_sInst->_isSceneChangeFailed, false))
        _sInst->_isSceneChanging = false;
}

void Main::changeToTitle() {
    SceneChange("", Const::SCENE_TITLE);
}

Routine Main::_ReSceneChange(bool auto_fadein) {
    // Set without being tested, which lets a reload through where `SceneChange` would still be
    // refused after a failure.
    _isSceneChanging = true;
    // A tutorial under way can be taken up only from a step that a boot has given.
    const bool restarts = _lastScene == Const::SCENE_HOME && PomuData::isTutorial() &&
                          PomuData::tutorialNum() > Const::TUTORIAL_MOVIE_END;
    if (restarts)
        PomuData::setIsResume(true);
    co_await _SceneChange(restarts ? Const::SCENE_TITLE : _lastScene, auto_fadein);
}

Routine Main::_SceneChange(std::string scene, bool auto_fadein) {
    _isSceneChangeFailed = false;
    showTip();
    co_await _FadeOut();
    // Read before `Finalize` clears the bundles, so that the error of the scene being left still
    // decides whether the manifest is fetched again.
    const bool hadLoadError = AssetBundles::AssetBundleManager::HasError();
    Finalize();
    if (hadLoadError)
        co_await refreshManifest();
    World::load(scene);
    co_await NextFrame{};
    // Changes only now, because `Finalize` needed the old name to unload. Before the first change
    // it is empty and nothing is unloaded.
    _lastScene = scene;
    // The change stays unfinished; the new scene's wait for its assets offers the way out.
    if (AssetBundles::AssetBundleManager::HasError()) {
        _isSceneChangeFailed = true;
        co_return;
    }
    _isSceneChanging = false;
    if (auto_fadein) {
        co_await NextFrame{};
        co_await _FadeIn();
    }
}

void Main::showTip() {
    const auto& tips = PomuData::tipsMst().param;
    _pnlTipsTran->setActive(true);
    _txtTips->setText(tips.empty() ? "" : tips[Random::range(0, static_cast<int>(tips.size()))].tips);
}

void Main::Finalize() {
    Kavo::Common::Data::Aging();
    if (!_lastScene.empty())
        World::unload(_lastScene);
    // Whoever would have ended these has gone with the scene.
    CloseLightLoading();
    StopMovie();
    // A scene's bar on restarting ends with it, so `resume` may go back to the title from the next
    // one.
    PomuData::disableRestart = false;
    Kavo::Common::Utils::ExtensionGameObject::ClearPrefabs();
    ClearAssetBundles();
    Resources::releaseUnused();
}

void Main::FadeOut() {
    if (_sInst)
        _sInst->start(_sInst->_FadeOut());
}

void Main::FadeIn() {
    if (_sInst)
        _sInst->start(_sInst->_FadeIn());
}

Routine Main::_FadeOut() {
    _fadeCtrl->FadeOut();
    co_await Seconds{kFadeSeconds};
}

Routine Main::_FadeIn() {
    _fadeCtrl->FadeIn();
    co_await Seconds{kFadeSeconds};
}

} // namespace Kavo::Pomu::App
