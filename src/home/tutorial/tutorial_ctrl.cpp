/*
 * Steps a new player through numbered pages, with an arrow that follows either an object in the
 * world or a control on the canvas. Init locks the buttons and picks the first routine from the
 * saved step; from then on IdleState, GoodsState and WaitingState hand over to one another, driven
 * by messages. They share `state`, the page number, which has to be set before IdleState starts,
 * as its loop acts on it at once. Running past the last page leads to finish, which unlocks the
 * buttons.
 */
#include "home/tutorial/tutorial_ctrl.h"

#include "common/utils/debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/messages.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;
using Kavo::Common::Game::GameMsg;

void TutorialCtrl::tell(Component& neighbour, MsgType message) {
    if (auto* tutorial = neighbour.object().get<TutorialCtrl>(); tutorial && PomuData::isTutorial())
        tutorial->MsgSend(message, neighbour);
}

Routine TutorialCtrl::Init() {
    Debug::Log("TutorialCtrl");
    changeButtonState(false);
    const int step = PomuData::tutorialNum();
    if (step > Const::TUTORIAL_RESTART) {
        StateChange(STATE_INDEX_CURRENT, &TutorialCtrl::WaitingState);
    } else {
        // A scene that is loaded afresh, with no boot between, finds the step that the refill stored.
        const bool hasFed = step == Const::TUTORIAL_TAP_FOOD || step == Const::TUTORIAL_END_FOOD;
        showPage(hasFed ? RETURN_TUTORIAL_NUM : 0);
        _tutorialLoading->setActive(step == 0);
        StateChange(STATE_INDEX_CURRENT, &TutorialCtrl::IdleState);
    }
    co_await NextFrame{};
}

void TutorialCtrl::onUpdate() {
    if (!_tutorialLoading->activeSelf())
        return;
    const float loaded = AssetBundles::AssetBundleManager::LoadingProgress();
    // Eases towards the real progress, and never falls back when that drops.
    _loadingProg = std::max(_loadingProg, lerp(_loadingProg, loaded, Time::delta()));
    // Cut to a whole number and raised by one: 0.504 shows 51. So 100 is reached from 0.99 on,
    // though the easing only creeps towards 1.
    const int percent = std::min(static_cast<int>(_loadingProg * 100) + 1, 100);
    _tutorialLoadingText->setText(std::to_string(percent));

    const bool isMoviePlaying = PomuData::tutorialNum() == 0;
    if (isMoviePlaying && percent == 100)
        _tutorialSkipButton->setActive(true);
    // Hiding the display also ends the work of this method, which returns early while the display
    // is inactive.
    _tutorialLoading->setActive(isMoviePlaying && percent < 100);
}

Routine TutorialCtrl::IdleState() {
    // During the movie the overlay waits for TUTORIAL_MOVIE_END; a later step shows it at once.
    if (PomuData::tutorialNum() >= Const::TUTORIAL_MOVIE_END)
        showOverlay();
    while (state < pageCount()) {
        if (state == TUTORIAL_FOOD_STATE || state == TUTORIAL_GOODS_STATE)
            _uiGrayScaleCpn->object().setActive(false);
        if (state == TUTORIAL_FOOD_STATE) {
            // Runs each frame on this page, so the larger value is kept: a later step already
            // saved is not set back.
            PomuData::setTutorialNum(std::max(PomuData::tutorialNum(), Const::TUTORIAL_TAP_BEFORE_FOOD));
            trackArrow();
        } else if (state == TUTORIAL_GOODS_STATE) {
            // Returns before the messages are dispatched, which leaves them to GoodsState.
            co_return StateChange(&TutorialCtrl::GoodsState);
        }
        DispatchMsg([&](const GameMsg& msg) {
            if (msg.id == TUTORIAL_MOVIE_END)
                showOverlay();
            else if (msg.id == TUTORIAL_NEXT)
                nextTutorialStep();
            else if (msg.id == TUTORIAL_TAP)
                workflow();
            return msg.id == TUTORIAL_TAP;
        });
        co_await NextFrame{};
    }
    co_await finish();
}

Routine TutorialCtrl::GoodsState() {
    DisableButtonArray.at(BUTTON_MENU_INDEX)->setInteractable(true);
    setVisible(false);
    pointAt(_showArrowAnchors.at(goodsTutorialState));
    while (true) {
        DispatchMsg([&](const GameMsg& msg) {
            switch (msg.type<MsgType>()) {
            case TUTORIAL_NEXT:
                // The page must move from 10 to 11 first, or IdleState would find the goods page
                // and return here.
                nextTutorialStep();
                StateChange(&TutorialCtrl::IdleState);
                return true;
            // With three anchors the index runs 0, 1, 2, and a further message points at 2 again.
            case TUTORIAL_GOODS_NEXT:
                // A placement that failed is confirmed again.
                if (goodsTutorialState + 1 < std::ssize(_showArrowAnchors))
                    ++goodsTutorialState;
                pointAt(_showArrowAnchors[goodsTutorialState]);
                return true;
            // Only the arrow moves; the index stays, so the next TUTORIAL_GOODS_NEXT goes on along
            // the list.
            case TUTORIAL_GOODS_NEXT_PARAM: pointAt(msg.ExInfos[0].as<Object>()); return true;
            case TUTORIAL_GOODS_CLOSE_ARROW: pointAt({}); return true;
            default: return false;
            }
        });
        co_await NextFrame{};
    }
}

Routine TutorialCtrl::WaitingState() {
    setVisible(false);
    _master->setActive(false);
    while (!take(*this, {TUTORIAL_NEXT}))
        co_await NextFrame{};
    showPage(TUTORIAL_RESTART_STATE);
    StateChange(&TutorialCtrl::IdleState);
}

Routine TutorialCtrl::finish() {
    // The buttons stay locked until this call returns.
    co_await PomuData::CallTutorialAPI(Const::TUTORIAL_FINISH);
    Debug::Log("The tutorial is finished.");
    Device::services().attribution.sendEvent(Const::ATTRIBUTION_EVENT_TUTORIAL_END);
    PomuData::finishTutorial();
    changeButtonState(true);
}

void TutorialCtrl::nextTutorialStep() {
    pointAt({});
    _uiGrayScaleCpn->object().setActive(true);
    showPage(state + 1);
}

void TutorialCtrl::workflow() {
    // These pages are left by doing what they ask.
    if (PomuData::tutorialNum() == 0 || state == TUTORIAL_FOOD_STATE || state == TUTORIAL_GOODS_STATE ||
        state == TUTORIAL_END_STATE)
        return;
    showPage(state + 1);
    Debug::Log(std::to_string(state));
}

void TutorialCtrl::showOverlay() {
    _master->setActive(true);
    _uiGrayScaleCpn->Register(*_master);
}

// An index equal to the page count is valid: it hides the overlay and ends the loop in IdleState.
void TutorialCtrl::showPage(int index) {
    state = index;
    setVisible(false);
    if (state < pageCount())
        _tutorialObject[state]->setActive(true);
    else
        _master->setActive(false);
}

void TutorialCtrl::setVisible(bool visible) {
    for (const Object& each : _tutorialObject)
        each->setActive(visible);
}

void TutorialCtrl::changeButtonState(bool interactable) {
    for (const Handle<Ui::Button>& button : DisableButtonArray)
        button->setInteractable(interactable);
}

// Searches by path each frame until the bowl is there, and hides the arrow meanwhile.
void TutorialCtrl::trackArrow() {
    if (!target)
        target = World::find("/GameRoot/DomeRoot/Esa01(Clone)");
    cursor->setActive(static_cast<bool>(target));
    if (target)
        placeArrow(worldCamera->worldToScreen(target->transform().position()));
}

void TutorialCtrl::pointAt(Object anchor) {
    _anchor = std::move(anchor);
    cursor->setActive(static_cast<bool>(_anchor));
}

void TutorialCtrl::onLateUpdate() {
    if (_anchor)
        placeArrow(Ui::Box::of(*_anchor).screenRect().center());
}

void TutorialCtrl::placeArrow(Vec2 screenPoint) {
    // The lift is added after the conversion, so it counts in canvas units, not screen pixels.
    cursor->transform().setLocalPosition({canvas->box().screenToLocal(screenPoint) + Vec2(0, kArrowLift), 0});
}

} // namespace Kavo::Pomu::App::Common::Ctrl
