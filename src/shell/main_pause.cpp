/*
 * Switches the scene cameras off when the application pauses, and on its return decides whether
 * play may go on. `resume` checks the sign-in, restores the volumes, sends a heartbeat and, after
 * too long a pause, goes back to the title. `pauseTime`, set on pausing, is what that last
 * decision measures from.
 */
#include "common/components/main_audio.h"
#include "common/components/volume_prefs.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "shell/main.h"
#include "signin/account.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using Common::Account;
using Common::AccountType;

namespace {

constexpr const char* kSceneCameras[] = {"/GameRoot/MainCamera", "/UIRoot/UiCamera", "/ExTopRoot/PopCamera",
                                         "/ExCharaTopRoot/ExCharaTopCamerasBase/CameraParspective"};

void restoreVolumes() {
    using namespace Kavo::Common::Components;
    MainAudio::GetInstance().setVolumeMaxAll(BGMPrefs::volume());
    MainAudio::GetInstance().setVolumeSeMaxAll(SEPrefs::volume());
}

} // namespace

void Main::UpdateCameraEnable(bool enable) {
    if (SceneObject* own = World::find("/Main/MainCamera"))
        own->transform().setLocalPosition({0, -50, 10});
    for (const char* path : kSceneCameras) {
        // The paths belong to different scenes, so those not found are passed over.
        if (const SceneObject* found = World::find(path))
            found->require<Camera>().setEnabled(enable);
    }
}

void Main::onPause(bool paused) {
    // Until start-up has finished there is no resuming, and `pauseTime` stays unset.
    if (!_isInitEnd)
        return;
    if (paused) {
        UpdateCameraEnable(false);
        pauseTime = Time::real();
    } else {
        start(resume());
    }
}

Routine Main::resume() {
    Device::services().attribution.measureUsage();
    // Comes before the first await, so the picture is back while the sign-in is being checked.
    UpdateCameraEnable(true);

    const Reply<AccountType, MessageCode, bool> authorisation;
    co_await Account::IsAuthValid(authorisation);
    if (std::get<MessageCode>(authorisation.values()) != MessageCode::SUCCESS) {
        Account::Drop(AccountType::NONE);
        changeToTitle();
        co_return;
    }

    restoreVolumes();
    // The viewer is reached without signing in: there is no session to keep alive, and nobody to boot.
    if (World::isLoaded(Const::SCENE_TITLE) || !Account::AccessToken())
        co_return;
    PomuData::latestHeartBeatTime = Time::real();
    co_await PomuData::CallHeartBeatAPI();

    // The clock is read after the heartbeat, so the waiting above counts as well. If the limit
    // were 300 seconds, a pause begun at 1000 would be stale from 1300. A tutorial is stale after
    // a pause of whatever length.
    const bool isStale = Time::real() >= pauseTime + Const::RestartPauseTime || PomuData::isTutorial();
    if (!isStale || PomuData::disableRestart || World::isLoaded(Const::SCENE_GOODS_TUHAN))
        co_return;
    // The change would be ignored, and the flag would then make a later visit to the title boot unasked.
    if (_isSceneChanging)
        co_return;
    // Set before the change starts, so that the title scene finds it.
    PomuData::setIsResume(true);
    MinLoadingProgress(0);
    changeToTitle();
}

} // namespace Kavo::Pomu::App
