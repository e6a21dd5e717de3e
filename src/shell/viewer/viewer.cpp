/*
 * Plays motions picked from a list, with a device camera's picture and a camera that the fingers
 * move. Start readies the feed, the orbit and the list, then sets two states going: IdleState
 * takes touches and list steps, while LeaveState watches the global queue for the back key.
 * _isShown ties them together: the overlay is drawn only while it is set, and LeaveState changes
 * to the title once it falls.
 */
#include "shell/viewer/viewer.h"

#include "common/utils/debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/time.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/main.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App::Viewer {

using namespace Engine;
using Kavo::Common::Game::GameMsg;

namespace {

constexpr int kSkip = 10;

/// How far a message moves along the list.
int stepOf(MsgType message) {
    switch (message) {
    case VIEWER_ON_MOTION_LEFT: return -1;
    case VIEWER_ON_MOTION_SKIP_LEFT: return -kSkip;
    case VIEWER_ON_MOTION_RIGHT: return 1;
    case VIEWER_ON_MOTION_SKIP_RIGHT: return kSkip;
    // Zero marks a message that is no list step; IdleState relies on that.
    default: return 0;
    }
}

} // namespace

void Viewer::OnTouch(int t_ev, Vec3 pos, float zoom) {
    // IdleState reads these values back by position and type, so the order here and there must
    // match.
    MsgSend(ON_TOUCH, this, {t_ev, pos, zoom});
}

void Viewer::onUpdate() {
    // Stays below 60: 59.5 and a step of 1 make 0.5.
    second = std::fmod(second + Time::delta(), 60.0F);
    camMask->setEnabled(recorder->capturing);
    // The overlay is drawn over everything, so it keeps away from the fader and the popups.
    if (_isShown && !Main::isPopupOpen())
        drawOverlay();
}

Routine Viewer::Start() {
    co_await showDeviceCamera();
    // The touch component may turn up later than this routine, and nothing below works without it.
    co_await Until{[this] { return static_cast<bool>(_touchCpn); }};
    _touchCpn->SetCallback({this, &Viewer::OnTouch}, false);
    _orbit.emplace(_cam->object(), PomuData::confMst()->viewerCamZoomOutPos,
                   PomuData::confMst()->camZoomAccel);

    // Motions with both character ids negative are left out. The first one kept is played at the
    // start.
    for (const auto& [id, row] : PomuData::motionDic())
        if (row.charaId01 >= 0 || row.charaId02 >= 0)
            _motionIdLst.push_back(id);
    _domeTran = _rootTran->createChild("base");
    _domeTran->transform().setPosition(Vec3(0));
    _cam->object().setParent(_domeTran.get());

    // Checked before the states are set, so after a failed load neither of them runs and the
    // overlay stays off.
    if (AssetBundles::AssetBundleManager::HasError()) {
        co_await askAfterLoadError();
        co_return;
    }
    if (!_motionIdLst.empty())
        co_await PerformMotionChange(_motionIdLst.front());
    StateChange(STATE_INDEX_CURRENT, &Viewer::IdleState);
    StateChange(STATE_INDEX_GLOBAL, &Viewer::LeaveState);
    _isShown = true;
    Main::MaxLoadingProgress();
    Main::FadeIn();
}

Routine Viewer::showDeviceCamera() {
    const auto& cameras = Device::services().cameras;
    for (const Device::CameraDevice& camera : cameras)
        Debug::Log(camera.name);
    // The viewer works without a camera too; there is just no feed.
    if (cameras.empty())
        co_return;
    _feed.emplace(cameras.front().name, CamTexW, CamTexH, CamTexFps);
    _imgCamTex->texture = _feed->texture();
    _feed->play();
    _imgCamTex->object().setActive(false);
    co_await NextFrame{};
    _imgCamTex->object().setActive(true);
}

Routine Viewer::askAfterLoadError() {
    const auto popup = Main::GetPopup();
    const Reply<int> answer;
    co_await popup->OpenEnum("", "Load Error", answer);
    co_await popup->CloseEnum();
    // The change that brought the viewer stopped at the error, and would drop a new one.
    if (answer.is(popup->BTN_YES))
        co_return Main::ReSceneChange(false);
    Main::EndFailedSceneChange();
    Main::SceneChange("", Const::SCENE_TITLE);
}

Routine Viewer::IdleState() {
    const int count = static_cast<int>(_motionIdLst.size());
    int chosen = _motionIdLstIdx;
    // Counts down the frames since the last step; at zero or below nothing is pending.
    int quietFrames = -1;
    while (true) {
        DispatchMsg([&](const GameMsg& msg) {
            if (const auto& values = msg.ExInfos; msg.id == ON_TOUCH)
                _orbit->touch(values[0].as<int>(), values[1].as<Vec3>(), values[2].as<float>());
            const int step = stepOf(msg.type<MsgType>());
            if (step != 0 && count > 0) {
                // The second `+ count` lifts the negative remainder: from 0 in a list of 7, a skip
                // of -10 gives -3, then 4. An empty list never gets here, which also avoids
                // dividing by zero.
                chosen = ((chosen + step) % count + count) % count;
                // Each step starts the wait again, so a run of quick taps loads only the motion it
                // ends on.
                quietFrames = LOAD_WAIT_CNT;
                showId(_motionIdLst[chosen], chosen != _motionIdLstIdx ? "..." : "");
            }
            // A step ends the dispatch, so at most one is taken a frame; touches queued before it
            // are still passed on.
            return step != 0;
        });
        // Stepping away and back to the current motion within the wait loads nothing.
        if (quietFrames > 0 && --quietFrames == 0 && chosen != _motionIdLstIdx) {
            _motionIdLstIdx = chosen;
            // The index is set first. No message is taken by this loop until the change is done.
            co_await PerformMotionChange(_motionIdLst[chosen]);
        }
        co_await NextFrame{};
    }
}

Routine Viewer::LeaveState() {
    while (_isShown) {
        DispatchMsgGlobal([this](const GameMsg& msg) {
            // The back key is ignored while a popup is open. Otherwise it clears the flag, which
            // ends the dispatch and the loop and stops the overlay.
            _isShown = msg.id != ON_CTRL_BACK || Main::isPopupOpen();
            return !_isShown;
        });
        co_await NextFrame{};
    }
    Main::SceneChange("", Const::SCENE_TITLE);
}

void Viewer::showId(int id, std::string_view note) {
    _txtMotionId->setText(fmt::format("Id = {}{}", id, note));
}

} // namespace Kavo::Pomu::App::Viewer
