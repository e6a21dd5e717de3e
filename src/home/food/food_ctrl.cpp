/*
 * Runs feeding as a small state machine: IdleState waits for a message that asks for the player's
 * panel or a friend's bowl, and the paths from there end in goBack, which returns to it. Init
 * picks the dome, takes the log rows and starts the loads whose callbacks fill the bowl and ship
 * handles. A charge calls the server first, and only if that succeeds does deliver centre the dome
 * and fly the ship. The bowl's heap is redrawn in mid-flight, from the amounts held after the
 * call.
 */
#include "home/food/food_ctrl.h"

#include "data/const.h"
#include "data/pomu_data.h"
#include "home/dome/dome_view.h"
#include "home/food/food_objects.h"
#include "home/food/food_panel.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "screens/flow.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;

Routine FoodCtrl::Init(std::string friend_id) {
    _isOwnDome = friend_id == kOwnDome;
    _foodLogLst = PomuData::foodLogItemDataList();

    // The callbacks fill the two handles, so both stay empty until their loads finish. That is why
    // showAmount comes after the wait below.
    const auto loadFood = _isOwnDome ? PrefabLoader::LoadFood : PrefabLoader::LoadFriendFood;
    loadFood(*_domeTran, {this, [this](SceneObject& food) { _foodObjCpn = food.get<Cpnt::FoodObjCpn>(); }});
    const auto loadShip = _isOwnDome ? PrefabLoader::LoadFoodShip : PrefabLoader::LoadFriendFoodShip;
    loadShip(*_rootTran, {this, [this](SceneObject& ship) { _foodShipCpn = ship.get<Cpnt::FoodShipCpn>(); }});
    co_await Main::WaitLoadingAsset(false);

    if (_isOwnDome)
        _pnlFood->Setup(PomuData::foodDat(), PomuData::foodAmt());
    showAmount();
}

Routine FoodCtrl::IdleState() {
    std::optional<MsgType> asked;
    while (!(asked = take(*this, {HOME_ON_FOOD, MENU_ON_FOOD, FRIEND_HOME_ON_FOOD_CHARGE})))
        co_await NextFrame{};
    StateChange(asked == FRIEND_HOME_ON_FOOD_CHARGE ? &FoodCtrl::FriendFoodChargeState
                                                    : &FoodCtrl::FoodState);
}

Routine FoodCtrl::FoodState() {
    _tutorialArrow->setActive(PomuData::isTutorial());
    co_await _pnlFood->Open(_foodLogLst, PomuData::foodChargeEnable());
    std::optional<Kavo::Common::Game::GameMsg> pressed;
    while (!(pressed = takeMsg(*this, {FOOD_LOG_ON_VISIT, FOOD_LOG_ON_CHARGE, MENU_ON_HOME})))
        co_await NextFrame{};

    // The panel is still open on this path; FoodChargeState closes it, whether the charge is
    // refused or goes ahead.
    if (pressed->id == FOOD_LOG_ON_CHARGE) {
        StateChange(&FoodCtrl::FoodChargeState);
        co_return;
    }
    // The button's number is an index into _foodLogLst, so the list must keep the order in which
    // Open was given it.
    if (pressed->id == FOOD_LOG_ON_VISIT)
        _sceneLogic->MsgSend(FRIEND_ON_VISIT_FOOD, this, {_foodLogLst.at(senderNo(*pressed))});
    co_await _pnlFood->Close();
    goBack();
}

Routine FoodCtrl::FoodChargeState() {
    // Asked anew, since the value that enabled the button was read when the panel opened.
    if (!PomuData::foodChargeEnable()) {
        co_await _toastCpn->ShowEnum(kRefusal);
        co_await _pnlFood->Close();
        co_return goBack();
    }
    _sceneLogic->MsgSend(HOME_ON_MENU_CLOSE, this);
    co_await _pnlFood->Close();
    co_await PomuData::CallFoodChageApi();
    if (PomuData::isApiError)
        co_return goBack();

    // Placed after the error check, so that a failed charge doesn't advance the tutorial on the
    // server.
    if (PomuData::isTutorial())
        co_await PomuData::CallTutorialAPI(Const::TUTORIAL_END_FOOD);
    _pnlFood->Setup(PomuData::foodDat(), PomuData::foodAmt());
    // Deliver calls this when the ship's flight ends, or at once if there is nothing to fly, so
    // the tutorial moves on either way.
    const auto arrived = [this] {
        if (PomuData::isTutorial())
            PomuData::setTutorialNum(Const::TUTORIAL_TAP_FOOD);
        TutorialCtrl::tell(*this, TUTORIAL_NEXT);
        goBack();
    };
    co_await deliver({this, arrived});
}

Routine FoodCtrl::FriendFoodChargeState() {
    if (!PomuData::friendFoodChargeEnable()) {
        co_await _toastCpn->ShowEnum(kRefusal);
        co_return goBack();
    }
    co_await PomuData::CallFriendFoodChageApi(PomuData::currentFriendInfo().value().userId);
    if (PomuData::isApiError)
        co_return goBack();
    co_await deliver({this, &FoodCtrl::goBack});
}

Routine FoodCtrl::deliver(Action arrived) {
    co_await DriftDomePos();
    // Either load may have failed. The charge has already been made by now, so the amount is still
    // shown and the caller's ending still runs.
    if (!_foodObjCpn || !_foodShipCpn) {
        showAmount();
        co_return arrived();
    }
    _foodShipCpn->object().setParent(&_foodObjCpn->object());
    _foodShipCpn->transform().setPosition(_foodObjCpn->transform().position());
    co_await _foodShipCpn->StartAnim({this, &FoodCtrl::showAmount}, arrived);
}

Routine FoodCtrl::DriftDomePos() {
    return DomeView::glide(_domeTran, Vec3(0));
}

// Does nothing without a bowl, so callers needn't check whether it was loaded.
void FoodCtrl::showAmount() {
    if (!_foodObjCpn)
        return;
    if (_isOwnDome)
        _foodObjCpn->Setup(PomuData::foodDat(), PomuData::foodAmt());
    else
        _foodObjCpn->Setup(PomuData::friendFoodDat(), PomuData::friendFoodAmt());
}

void FoodCtrl::showFood(bool shown) {
    if (_foodObjCpn)
        _foodObjCpn->object().setActive(shown);
}

void FoodCtrl::goBack() {
    _sceneLogic->MsgSend(ON_CTRL_BACK, this);
    StateChange(STATE_INDEX_CURRENT, &FoodCtrl::IdleState);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
