/*
 * Loads the home scene in one coroutine and then hands it to the state machines. Start initialises
 * the controllers one after another, so the loading has a fixed order, and enters the global and
 * current states only at the end. With tutorial number 0 a movie covers the loading; its end
 * arrives as a queued HOME_ON_MOVIE_END, which IdleState takes and answers with endMovie. In the
 * other case Start itself begins the music and fades in.
 */
#include "home/home.h"

#include "common/components/main_audio.h"
#include "common/utils/on_screen_debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "home/food/food_ctrl.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "screens/flow.h"
#include "screens/web/web_view_ctrl.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home {

using namespace Engine;
using Common::PrefabLoader;

namespace {

void playMusic() {
    Kavo::Common::Components::MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
}

} // namespace

void Home::onUpdate() {
    // Anywhere else the key closes something, and must not ask to leave once that has gone.
    if (Input::backPressed() && !Main::isPopupOpen() && NowState(STATE_INDEX_CURRENT) == &Home::IdleState &&
        NowState(STATE_INDEX_GLOBAL) == &Home::GlobalState)
        MsgSend(HOME_ON_EXIT, this);
}

Routine Home::Start() {
    Kavo::Common::Dbg::OnGuiUtil::SwitchOff();
    if (PomuData::tutorialNum() == 0) {
        beginMovie();
    } else {
        Main::DestroyMovie();
        Resources::releaseUnused();
    }

    if (PomuData::isTutorial())
        co_await _tutorialCtrl->Init();
    co_await Init();
    co_await _foodCtrl->Init(Common::Ctrl::FoodCtrl::kOwnDome);
    for (const ControllerLink* controller :
         {&_charaBookCtrl, &_goodsSelectCtrl, &_friendListCtrl, &_friendInviteListCtrl, &_presentBoxListCtrl,
          &_chargeCandyAndJuwelCtrl, &_tuhanCtrl, &_domeShopCtrl, &_goodsGradeUpCtrl, &_cameraCtrl})
        co_await controller->Init();
    co_await _webViewCtrl->Init();
    if (!PomuData::isTutorial()) {
        co_await _adGenerationCtrl.Init();
        co_await _admobCtrl.Init();
        _tutorialCtrl->destroy();
    }
    co_await Main::WaitLoadingAsset(true);
    // The tutorial locks everything but the bowl, so it cannot make do with what has arrived.
    if (PomuData::isTutorial() && AssetBundles::AssetBundleManager::HasError())
        co_return Main::ReSceneChange();

    co_await NextFrame{};
    PrefabLoader::AnimateAll(_motionPrefabDic);
    co_await NextFrame{};
    // The states come last because from their first frame they send messages to the controllers
    // initialised above.
    StateChange(STATE_INDEX_GLOBAL, &Home::GlobalState);
    StateChange(STATE_INDEX_CURRENT, &Home::IdleState);

    if (PomuData::tutorialNum() != 0) {
        playMusic();
        Main::MaxLoadingProgress();
        Main::FadeIn();
    } else if (!Main::hasMovie()) {
        // An earlier player of this run has used it up, so it will never end by itself.
        _tutorialSkipButton->setActive(true);
        // This only queues the message. The button has to be active first, as IdleState ends the
        // movie only while it is.
        OnMovieEnd();
    }
}

Routine Home::Init() {
    _view = {*_cam, *_domeTran};
    hookTouch();
    _touchCpn->setEnabled(false); // Touches made while loading would be played back afterwards.

    // One wait for them all, as each costs a third of a second.
    PrefabLoader::MakePropSprDic();
    PrefabLoader::MakeCharaSprDic();
    PrefabLoader::LoadDome(*_domeTran, {this, [this](SceneObject& model) { _domeBgTran = model; }});
    PrefabLoader::LoadMotionPrefabs(*_domeTran, _motionPrefabDic);
    PrefabLoader::LoadFootPrint(*_domeTran, _footPrintLst);
    co_await Main::WaitLoadingAsset(false);

    _txtGem->setText(std::to_string(PomuData::gem()));
    // The bonus is held back here and counted in later by PerformGoldUp: 500 gold with a bonus of
    // 120 shows 380 first. A bonus larger than the gold shows 0.
    _txtGold->setText(std::to_string(std::max(PomuData::gold() - PomuData::bonusGold(), 0)));

    Device::InterstitialClient& adverts = Device::services().interstitial;
    adverts.setKey(Const::AD_SDK_KEY);
    adverts.initialize();
    adverts.loadRewarded();
}

// The end event is set before the movie starts, so that even a very short one is heard. Cameras
// and header stay off until endMovie.
void Home::beginMovie() {
    Main::SetMovieEndEvent({this, &Home::OnMovieEnd});
    Main::MaxLoadingProgress();
    Main::FadeIn();
    _cam->setEnabled(false);
    _camUi->setEnabled(false);
    _pnlHeader->setActive(false);
    Main::StartMovie();
}

// Undoes beginMovie. The cameras come back before the movie stops, so there is no gap with neither
// on screen, and the unused resources are released only once the movie is destroyed. The tutorial
// hears of it last, after the server call has returned.
Routine Home::endMovie() {
    Main::MaxLoadingProgress();
    playMusic();
    PomuData::setTutorialNum(Const::TUTORIAL_MOVIE_END);
    for (const Handle<Camera>& camera : {_cam, _camUi, _camPop})
        camera->setEnabled(true);
    _pnlHeader->setActive(true);
    Main::StopMovie();
    Main::DestroyMovie();
    Resources::releaseUnused();

    co_await withLightLoading(PomuData::CallTutorialAPI(Const::TUTORIAL_MOVIE_END));
    tellTutorial(TUTORIAL_MOVIE_END);
}

// The handle is tested because Start destroys the controller outside the tutorial, while the
// states call this regardless.
void Home::tellTutorial(MsgType message) {
    if (_tutorialCtrl)
        _tutorialCtrl->MsgSend(message, this);
}

} // namespace Kavo::Pomu::App::Home
