/*
 * Turns touches into messages, and messages into movement of the dome. OnTouch merely queues the
 * values; IdleState takes them and passes them to the three Perform methods. A tap on food or
 * treasure becomes a message again, local for the food panel and global for the treasure box,
 * which the header slot opens.
 */
#include "common/components/anim_event_handler.h"
#include "common/ui/small_parts.h"
#include "common/utils/debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "home/dome/treasure_obj_cpn.h"
#include "home/food/food_objects.h"
#include "home/home.h"

namespace Kavo::Pomu::App::Home {

using namespace Engine;

void Home::hookTouch() {
    _touchCpn->Reset();
    _touchCpn->SetCallback({this, &Home::OnTouch}, false);
}

void Home::OnTouch(int event, Vec3 position, float zoom) {
    MsgSend(ON_TOUCH, this, {event, position, zoom});
}

void Home::PerformTouchMove(const Gesture& gesture) {
    if (!PomuData::isTutorial())
        _view.pan(gesture);
}

void Home::PerformTouchZoom(const Gesture& gesture) {
    if (!PomuData::isTutorial())
        _view.pinch(gesture);
}

void Home::PerformTouchRaycast(const Gesture& gesture) {
    if (const auto point = Common::DomeView::tapOf(gesture))
        PerformTapRaycast(*point);
}

void Home::PerformTapRaycast(Vec2 position) {
    const SceneObject* hit = _view.objectAt(position, Const::LAYER_MASK_CHARA_PROP);
    if (!hit)
        return;
    // The checks are not exclusive: an object that carries several of these components sets off
    // each response.
    if (auto* creature = hit->get<Kavo::Common::Components::AnimEventColTrig>()) {
        Kavo::Common::UI::playUiSound(_audioTapChara);
        creature->KickAnim();
    }
    if (hit->get<Common::Cpnt::FoodObjCpn>()) {
        if (PomuData::isTutorial()) {
            Debug::Log(std::to_string(PomuData::tutorialNum()));
            // In the tutorial the bowl answers at this one step only.
            if (PomuData::tutorialNum() != Const::TUTORIAL_TAP_BEFORE_FOOD)
                return;
        }
        MsgSend(HOME_ON_FOOD, this);
        // The message is taken by the state loop later, so touch goes off now to keep a second tap
        // from queuing another.
        _touchCpn->setEnabled(false);
    }
    if (hit->get<Common::Cpnt::TreasureObjCpn>())
        MsgSendGlobal(HOME_ON_TREASURE, this);
}

} // namespace Kavo::Pomu::App::Home
