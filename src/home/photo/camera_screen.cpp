/*
 * Runs the camera screen for the chosen position: framing, the switch between game and device
 * camera, and the shutter. CameraState is the loop; it applies touches and the rotation slider
 * during dispatch and awaits the slower requests one at a time. ReloadUI derives what is visible
 * from _cameraState, _cameraMode and the list of cameras, so those must be up to date before it is
 * called. A successful shot leads to PhotoPopupState, and closing leads back to
 * CameraPositionState.
 */
#include "common/ui/senders.h"
#include "common/utils/debug.h"
#include "home/home.h"
#include "home/photo/camera_ctrl.h"
#include "home/photo/wait_for_animation.h"
#include "shell/pomu_utils.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::UI::SliderSender;

namespace {
/// For a device camera's first pictures, before the dome gives way to them.
constexpr int kWarmUpFrames = 5;
} // namespace

Routine CameraCtrl::CameraState() {
    co_await ReloadUI(CameraUITrigger::OPEN);
    _cameraPreview->Initialize();

    while (true) {
        std::optional<MsgType> request;
        DispatchMsg([&](const GameMsg& msg) {
            // What handleAtOnce declines becomes the request; one that matches no branch below is
            // simply dropped.
            if (!handleAtOnce(msg))
                request = msg.type<MsgType>();
            return request.has_value();
        });
        Common::PomuUtils::AdjustDomePos(*_domeTran, _sceneLogic->zoomScale());

        if (request == CAMERA_ON_CLOSE) {
            co_await closeCamera();
            StateChange(&CameraCtrl::CameraPositionState);
            co_return;
        }
        if (request == CAMERA_ON_SWITCH_MODE) {
            co_await switchMode();
        } else if (request == CAMERA_ON_SWITCH_CAMERA) {
            co_await switchCamera();
        } else if (request == CAMERA_ON_TAKE) {
            _btnShutter->setInteractable(false);
            co_await (_cameraRecord == CameraRecord::IMAGE ? takeStill() : takeRecording());
            // Empty bytes mean that no shot came about. The screen then stays up, and the shutter
            // is released again.
            if (!_saveBytes.empty()) {
                StateChange(&CameraCtrl::PhotoPopupState);
                co_return;
            }
            readyForNextShot();
        }
        co_await NextFrame{};
    }
}

bool CameraCtrl::handleAtOnce(const GameMsg& msg) {
    if (msg.id == ON_TOUCH) {
        _sceneLogic->PerformTouchMove(msg.ExInfos);
        _sceneLogic->PerformTouchZoom(msg.ExInfos);
    } else if (msg.id == CAMERA_ON_ROT_SLIDER) {
        // Touch is off from the start of a slider drag to its end, so that turning the creature
        // does not also move the dome.
        if (const int phase = msg.ExInfos[0].as<int>(); phase != SliderSender::ON_CHANGING)
            _touchCpn->setEnabled(phase == SliderSender::ON_CHANGE_END);
        else
            _selectedPosTran->transform().setRotation(rotationFromEuler({0, msg.ExInfos[1].as<float>(), 0}));
    } else {
        return false;
    }
    return true;
}

Routine CameraCtrl::switchMode() {
    // Flipped first because ReloadUI reads it. On the way to AR the dome stays visible until that
    // call, which covers the camera's start.
    _cameraMode = _cameraMode == CameraMode::GAME ? CameraMode::AR : CameraMode::GAME;
    if (_cameraMode == CameraMode::AR) {
        _cameraPreview->StartPreview();
        co_await _cameraPreview->WaitStart();
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            co_await NextFrame{};
    } else {
        _cameraPreview->StopPreview();
    }
    co_await ReloadUI(CameraUITrigger::SWITCH_MODE);
}

Routine CameraCtrl::switchCamera() {
    if (_cameraMode != CameraMode::AR || !_cameraPreview->HasPermissions())
        co_return;
    _cameraDirection =
        _cameraDirection == CameraDirection::BACK ? CameraDirection::FRONT : CameraDirection::BACK;
    _cameraPreview->SwitchPreview();
    co_await _cameraPreview->WaitStart();
}

Routine CameraCtrl::closeCamera() {
    // These resets come before ReloadUI, which hides the panel by the first and brings back the
    // dome and footprints by the second.
    _cameraState = false;
    _cameraMode = CameraMode::GAME;
    _cameraDirection = CameraDirection::BACK;
    _cameraPreview->Release();
    _sceneLogic->PerformZoom(0);
    Common::PomuUtils::AdjustDomePos(*_domeTran, 0);
    co_await ReloadUI(CameraUITrigger::CLOSE);
    CleanupCameraMode();
}

Routine CameraCtrl::ReloadUI(CameraUITrigger trigger) {
    // Indexed by the trigger's value, so the names must keep the order of CameraUITrigger.
    constexpr std::array kTriggerNames{"OPEN", "CLOSE", "SWITCH_MODE", "SWITCH_CAMERA"};
    resetRotation();
    _pnlCamera->setActive(_cameraState);
    Debug::Log(fmt::format("ReloadUI: {}", kTriggerNames.at(static_cast<std::size_t>(trigger))));

    const bool isAr = _cameraMode == CameraMode::AR;
    _btnSwitchMode->setActive(!_webCamDevices.empty());
    _btnSwitchImgGame->setActive(!isAr);
    _btnSwitchImgAR->setActive(isAr);
    _btnSwitchCamera->setActive(isAr && _webCamDevices.size() > 1);
    _barRotation->object().setActive(isAr);
    // Without their ground, footprints would hang in the air.
    std::vector<Object> scenery = _sceneLogic->footPrintLst().objects;
    // Added to a copy of the footprints; the scene's own list stays as it is.
    scenery.push_back(_sceneLogic->domeBgTran());
    for (const Object& piece : scenery)
        if (piece)
            piece->setActive(!isAr);

    auto& anim = _pnlCamera->require<Animator>();
    // Only stills get the animated change of mode. For recordings, and for the other triggers, the
    // panel goes straight to its resting graph.
    if (trigger == CameraUITrigger::SWITCH_MODE && _cameraRecord == CameraRecord::IMAGE) {
        anim.setGraph(_animatorControllers[kChangingMode]);
        anim.play(isAr ? "Open" : "Close");
        co_await WaitForAnimation(anim, 0);
    }
    // Put back after the transition too, since chooseKind plays "Open" and "Close" on whichever
    // graph is set.
    anim.setGraph(_animatorControllers[isAr ? kInAr : kInGame]);
}

void CameraCtrl::chooseKind(int page) {
    // The page number is cast as it is: page 0 is AGIF and page 1 is IMAGE, so pages and enum must
    // keep the same order.
    _cameraRecord = static_cast<CameraRecord>(page);
    if (auto* anim = _pnlCamera->get<Animator>())
        anim->play(_cameraRecord == CameraRecord::AGIF ? "Open" : "Close");
}

} // namespace Kavo::Pomu::App::Home::Ctrl
