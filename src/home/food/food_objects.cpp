/*
 * Shows the bowl's heap and plays the ship's flight. StartAnim stores two callbacks and then waits
 * on _isEnd, while the animation's events come in through onCall, run those callbacks and set the
 * flag that lets the routine finish.
 */
#include "home/food/food_objects.h"

#include "engine/animation/animator.h"

namespace Kavo::Pomu::App::Common::Cpnt {

using namespace Engine;

void FoodObjCpn::fromModel(FoodObjCpn& food, const ComponentFields& fields) {
    food._sizeL = fields.node("_sizeL");
    food._sizeR = fields.node("_sizeR");
    food._sizeS = fields.node("_sizeS");
    food._foodMat = fields.material("_foodMat");
    food._foodTexs = fields.textures("_foodTexs");
}

// At most one heap is active, and none at amountZero. With limits of 30 and 60, an amount of 45
// shows _sizeR.
void FoodObjCpn::Setup(const FoodMst::Param& food, int amount) {
    const bool hasAny = amount != food.amountZero;
    _sizeS->setActive(hasAny && amount < food.amountSmall);
    _sizeR->setActive(hasAny && amount >= food.amountSmall && amount < food.amountRegular);
    _sizeL->setActive(hasAny && amount >= food.amountRegular);
    _foodMat->texture = _foodTexs.at(food.colorNo);
}

Routine FoodShipCpn::StartAnim(Action center_cb, Action end_cb) {
    _isEnd = false;
    _onCenterCb = std::move(center_cb);
    _onEndCb = std::move(end_cb);
    object().setActive(true);
    auto& anim = object().require<Animator>();
    anim.setTrigger("Play");
    // Holds the animation still for the frame after the ship is activated, so the flight starts
    // moving only from the next one.
    anim.setSpeed(0);
    co_await NextFrame{};

    anim.setSpeed(1);
    co_await Until{[&] { return _isEnd; }};
    anim.stop();
    co_await Seconds{0.5};
    object().setActive(false);
}

void FoodShipCpn::OnShipEnd() {
    _onEndCb();
    _isEnd = true;
}

bool FoodShipCpn::onCall(std::string_view method, const std::string& /*argument*/) {
    if (method == "OnShipCenter")
        OnShipCenter();
    else if (method == "OnShipEnd")
        OnShipEnd();
    else
        return false;
    return true;
}

} // namespace Kavo::Pomu::App::Common::Cpnt
