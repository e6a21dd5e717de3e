/*
 * Boots the game. The picture and the clock are set at creation; a routine then waits out the
 * splash, holds on until there is a network, starts the services, loads the manifest and the
 * master data, and changes to the title. The title is reached even when the player gives the
 * master data up. _isInitEnd, raised as the last step of loadData, tells the rest of the game
 * whether that data is there, and OfferToLoadData runs the same load again later.
 */
#include "common/components/main_audio.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"
#include "shell/prefs.h"
#include "signin/kx_service.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using AssetBundles::AssetBundleManager;

namespace {

constexpr double kSplashSeconds = 1;
constexpr const char* kNoNetwork = "通信に失敗しました。\n通信環境の良いところで再度お試しください。";

void limitRenderSize() {
    const Size screen = Screen::size();
    // A screen lower than the cap keeps its own size. A higher one is scaled in whole numbers,
    // multiplying first: with a cap of 1280, a 1440 by 2560 screen gives 1440 * 1280 / 2560 = 720
    // wide, while dividing first would give 0.
    const int height = std::min(screen.height, static_cast<int>(Const::DISPLAY_RESOLUTION_H));
    Screen::setRenderSize({screen.width * height / screen.height, height});
}

void setUpTime() {
    Time::Settings& time = Time::settings();
    // Read once, at creation. Storing another choice through PowerSavePrefs does not change the
    // frame rate by itself.
    time.targetFrameRate = PowerSavePrefs::isON() ? Const::SAVE_FRAME_RATE : Const::FRAME_RATE;
    time.fixedStep = 0.018F;
    time.maxStep = 0.4F;
    time.scale = 1;
}

void cacheMusic() {
    auto& audio = Kavo::Common::Components::MainAudio::GetInstance();
    audio.CacheFromResource(Const::MAIN_BGM_NO, "SoundBgm/bgm_sound_main");
    audio.CacheFromResource(Const::TUHAN_BGM_NO1, "SoundBgm/bgm_sound_tuhan");
    audio.CacheFromResource(Const::TUHAN_BGM_NO2, "SoundBgm/bgm_sound_gacha");
}

void startPushClient() {
    Device::PushClient& push = Device::services().push;
    push.start(Const::PUSH_APP_ID);
    push.setOpenedHandler([] {});
    push.finishSetUp();
    push.registerDevice();
}

} // namespace

void Main::onCreate() {
    _deviceSize = Screen::deviceSize();
    // The static calls reach the running instance through this, as OfferToLoadData does to start a
    // load on it.
    _sInst = this;
    LightLoading::install(*this);
    _pnlTipsTran->setActive(false);
    limitRenderSize();
    setUpTime();
}

void Main::onStart() {
    start(startUp());
}

void Main::onDestroy() {
    Finalize();
}

Routine Main::startUp() {
    co_await Seconds{kSplashSeconds};
    FadeOut();
    co_await _Init();

    Device::AttributionClient& attribution = Device::services().attribution;
    attribution.start(Const::ATTRIBUTION_ADVERTISER_ID, Const::ATTRIBUTION_CONVERSION_KEY);
    attribution.measureUsage();
    changeToTitle();
}

Routine Main::_Init() {
    // There is no way on without a network: each closed alert leads to another test a frame later.
    // The text is passed in as well because loadData, further down, has not brought the master
    // data yet.
    while (!Device::services().network->isReachable()) {
        _noNetworkCaption->setActive(true);
        co_await AlertPopupYesWithMessage(MessageCode::NETWORK_ERROR_SERVER, {}, {}, kNoNetwork);
        co_await NextFrame{};
    }
    _noNetworkCaption->setActive(false);
    cacheMusic();
    startPushClient();

    const Reply<Common::KXService::Failure> kitFailure;
    co_await Common::KXService::Init(kitFailure);
    // A failure here is only reported; the data is loaded all the same.
    if (*kitFailure)
        co_await AlertPopupYes(MessageCode::NETWORK_ERROR_VESK);

    co_await loadData();
}

Routine Main::loadData() {
    // The manifest. Giving up here goes on with the packaged copy.
    while (true) {
        // Cleared before each try, so that an error from the last one does not count against this
        // one.
        AssetBundleManager::ClearError();
        co_await Initialize(Const::ASSET_BUNDLE_BASE_URL);
        if (!AssetBundleManager::HasError())
            break;
        const Reply<> retry;
        co_await askToLoadAgain(retry);
        if (!retry) {
            co_await NextFrame{};
            break;
        }
    }

    // The master data.
    while (true) {
        Common::PrefabLoader::LoadDataMst();
        co_await WaitLoadingAsset(false);
        // Both are needed: a load without an error and a table that is really there, since it is
        // read right after the loop.
        if (!AssetBundleManager::HasError() && PomuData::confMst())
            break;
        const Reply<> retry;
        co_await askToLoadAgain(retry);
        // Leaves _isInitEnd unset, which is how the title knows to offer the load again.
        if (!retry)
            co_return;
        // This loop clears no error itself. The refresh does, and without it the next round would
        // still see the old one.
        co_await refreshManifest();
    }

    Kavo::Common::Net::ApiSecConnecter::SetAppVer(std::string(Application::kVersion),
                                                  PomuData::confMst()->mstVer);
    _isInitEnd = true;
}

Routine Main::refreshManifest() {
    AssetBundleManager::ClearError();
    co_await Initialize(Const::ASSET_BUNDLE_BASE_URL);
    AssetBundleManager::ClearProgressInfo();
}

// Returns in the same way whether the player declines or the load fails again, so a caller has to
// ask isInitEnd afterwards.
Routine Main::OfferToLoadData() {
    const Reply<> retry;
    co_await askToLoadAgain(retry);
    if (retry)
        co_await _sInst->start(_sInst->loadData());
}

// Not a coroutine itself: the error is logged at the call, and the popup's routine is handed back
// for the caller to await. The caller's `retry` is set only if the player agrees.
Routine Main::askToLoadAgain(Action retry) {
    AssetBundleManager::DebugLogError();
    return AlertPopupYesWithMessage(MessageCode::NETWORK_ERROR_SERVER, std::move(retry), {},
                                    "Load Data Error");
}

} // namespace Kavo::Pomu::App
