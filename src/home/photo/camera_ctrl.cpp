/*
 * Runs photo mode up to the camera screen: it waits for the menu, lets the player pick a goods
 * position by its ring, then glides the dome until that position is in view. Each step is a
 * coroutine state: IdleState leads to CameraPositionState, and that to CameraState, which comes
 * back to the position choice on closing. Touches and buttons arrive as messages to this object,
 * so the state in charge decides what they do. The choice stays in _selectNo, by which the later
 * states find the albums to test and fill.
 */
#include "home/photo/camera_ctrl.h"

#include "data/pomu_data.h"
#include "device/services.h"
#include "home/food/food_ctrl.h"
#include "home/home.h"
#include "home/photo/album.h"
#include "screens/flow.h"
#include "screens/treasure/treasure_box.h"
#include "shell/assets/prefab_loader.h"
#include "shell/pomu_utils.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;

namespace {

constexpr int kAlbumFull = 802004;
constexpr int kNobodyThere = 802005;
/// Creatures play above their position's anchor; this brings them into the recorded square.
const Vec3 kAboveAnchor{0, 0.6F, 0};
constexpr float kEmptyRingAlpha = 0.4F;

} // namespace

void CameraCtrl::onCreate() {
    GameEntity::onCreate();
    if (_snapScroll)
        _snapScroll->OnStart = {this, &CameraCtrl::chooseKind};
    // ReloadUI goes by this list: an empty one hides the mode button, and the camera button needs
    // at least two entries.
    _webCamDevices = Device::services().cameras;
}

void CameraCtrl::onStart() {
    StateChange(STATE_INDEX_CURRENT, &CameraCtrl::IdleState);
}

// Ends only once the touch component is assigned, since IdleState uses it without a test.
Routine CameraCtrl::Init() {
    co_await Until{[this] { return static_cast<bool>(_touchCpn); }};
}

void CameraCtrl::OnTouch(int event, Vec3 position, float zoom) {
    MsgSend(ON_TOUCH, this, {event, position, zoom});
}

void CameraCtrl::Clear() {
    _pnlCameraSelectDome->setActive(false);
    showHomeControls(true);
    StateChange(STATE_INDEX_CURRENT, &CameraCtrl::IdleState);
}

Routine CameraCtrl::IdleState() {
    co_await waitForMsg(this, MENU_ON_CAMERA);
    _touchCpn->SetCallback({this, &CameraCtrl::OnTouch}, false);
    StateChange(&CameraCtrl::CameraPositionState);
}

Routine CameraCtrl::CameraPositionState() {
    resetRotation();
    showHomeControls(false);
    showRings();
    _sceneLogic->PerformZoom(0);
    _touchCpn->setEnabled(true);

    while (true) {
        std::optional<GameMsg> choice;
        // The handler cannot await anything, so it only notes which button was pressed, and the
        // loop acts on it after the dispatch.
        DispatchMsg([&](const GameMsg& msg) {
            if (msg.id == ON_TOUCH)
                _sceneLogic->PerformTouchMove(msg.ExInfos);
            else if (msg.id == CAMERA_ON_SELECT_RING || msg.id == CAMERA_ON_SELECT_CLOSE)
                choice = msg;
            return choice.has_value();
        });
        // The rings are placed from the dome's position, so the dome has to be adjusted first; the
        // other way round they would trail it by a frame.
        Common::PomuUtils::AdjustDomePos(*_domeTran, _sceneLogic->zoomScale());
        AdjustGoodsSelectRingPos();

        if (choice && choice->id == CAMERA_ON_SELECT_RING) {
            co_await choosePosition(senderNo(*choice));
        } else if (choice) {
            Clear();
            _sceneLogic->MsgSend(ON_CTRL_BACK, this);
        }
        co_await NextFrame{};
    }
}

Routine CameraCtrl::choosePosition(int position) {
    // Has to be set before albumsHaveSpace, which looks up the creatures by this number.
    _selectNo = position;
    // The first slot alone decides whether anybody is there. An empty second slot is no obstacle,
    // because Album::kNoCreature always has space.
    const int first = creaturesAt(position).front();
    if (first == Album::kNoCreature) {
        _pnlToast->Show(PomuData::messageText(kNobodyThere));
    } else if (albumsHaveSpace()) {
        _pnlCameraSelectDome->setActive(false);
        co_await SetupCameraMode(position);
        SkipMsg(); // A drag begun during the glide would be played back late.
        // Set before the change of state, because ReloadUI shows the camera panel by this flag.
        _cameraState = true;
        StateChange(STATE_INDEX_CURRENT, &CameraCtrl::CameraState);
    } else {
        _txtPopAlert->setText(PomuData::messageText(kAlbumFull));
        const Reply<int> answer;
        co_await ask(_popAlert, answer);
        // With another answer nothing changes: the rings are still up, and the loop in
        // CameraPositionState goes on.
        if (answer.is(Kavo::Common::UI::UiPopupCpn::BTN_YES)) {
            Clear(); // The home scene opens photo mode again when the book closes.
            _sceneLogic->MsgSend(CAMERA_ON_GOTO_CHARA_BOOK_ALBUM, this, {first});
        }
    }
}

void CameraCtrl::showRings() {
    // Positions count from 0, so with a propPosCnt of 3 the rings 0 to 2 are shown and the rest
    // hidden. The count moves on inside creaturesAt's argument, after its last other use.
    for (int position = 0; const Object& ring : _pnlCameraImgSetRings) {
        ring->setActive(position < PomuData::domeParam().propPosCnt);
        const bool isEmpty = creaturesAt(position++).front() == Album::kNoCreature;
        ring->require<Ui::Group>().alpha = isEmpty ? kEmptyRingAlpha : 1;
    }
    _pnlCameraSelectDome->setActive(true);
}

void CameraCtrl::AdjustGoodsSelectRingPos() {
    const std::vector<Vec3> positions = PomuData::domePosTbl();
    // The shorter list sets the bound, so a surplus ring or table entry is left alone. Table
    // entries are relative to the dome, hence its position is added before projecting.
    for (std::size_t i = 0; i < std::min(positions.size(), _pnlCameraImgSetRings.size()); ++i) {
        const Vec2 onScreen = _cam->worldToScreen(positions[i] + _domeTran->transform().position());
        _pnlCameraImgSetRings[i]->transform().setLocalPosition(Vec3(_canvasRoot->screenToLocal(onScreen), 0));
    }
}

Routine CameraCtrl::SetupCameraMode(int position) {
    _foodCtrl->HideFood();
    _admobCtrl->HideTreasurebox();
    for (const auto& [index, info] : _sceneLogic->motionPrefabDic())
        if (index != position && info.posTran)
            info.posTran->setActive(false);
    _selectedPosTran = _sceneLogic->motionPrefabDic().at(position).posTran;

    // The dome only slides in x and y, until the position lies on the line of sight through the origin.
    _sceneLogic->PerformZoom(1);
    const Vec3 anchor = PomuData::domePosTbl().at(position) + kAboveAnchor;
    const Vec3 sight = _cam->transform().forward();
    // Scales the sight line to the anchor's depth and subtracts the anchor. For a sight of (0,
    // -0.6, 0.8) and an anchor of (1, 1, 4) the factor is 5, the point on the line (0, -3, 4), and
    // the slide (-1, -4).
    co_await Common::DomeView::glide(_domeTran, {Vec2(sight * std::abs(anchor.z / sight.z) - anchor), 0});
}

void CameraCtrl::CleanupCameraMode() {
    _foodCtrl->ShowFood();
    _admobCtrl->ShowTreasurebox();
    for (const auto& [index, info] : _sceneLogic->motionPrefabDic()) {
        if (info.posTran) {
            // The chosen position stayed active all along; switching it off first puts it through
            // the same reactivation as the hidden ones before all are animated.
            info.posTran->setActive(false);
            info.posTran->setActive(true);
        }
    }
    Common::PrefabLoader::AnimateAll(_sceneLogic->motionPrefabDic());
}

void CameraCtrl::resetRotation() {
    _barRotation->setValue(0);
    // Nothing is selected before the first SetupCameraMode, yet the position choice already calls
    // this on entry.
    if (_selectedPosTran)
        _selectedPosTran->transform().setRotation(kNoRotation);
}

void CameraCtrl::showHomeControls(bool shown) {
    for (const Object& panel : _pnlDisables)
        panel->setActive(shown);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
