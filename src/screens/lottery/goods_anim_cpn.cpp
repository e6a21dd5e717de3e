/*
 * Passes the events of an animation on to the scene's logic: onCall() picks a method by the
 * event's name, and that method sends one message to _sceneLogic, where GoodsTuhan waits for the
 * three in turn.
 */
#include "screens/lottery/goods_anim_cpn.h"

#include "common/utils/debug.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App::Home::Cpnt {

void GoodsAnimCpn::AnimEventPrevTap() {
    Debug::Log("msg 1");
    _sceneLogic->MsgSend(GOODS_GACHA_ANIM_PREV_TAP, this);
}

void GoodsAnimCpn::AnimEventiTap2() {
    Debug::Log("msg 2");
    _sceneLogic->MsgSend(GOODS_GACHA_ANIM_TAP_2, this);
}

void GoodsAnimCpn::AnimEventEnd() {
    Debug::Log("msg 3");
    _sceneLogic->MsgSend(GOODS_GACHA_ANIM_END, this);
}

// Names must match to the letter, "AnimEventiTap2" included; another name gives false and sends
// nothing.
bool GoodsAnimCpn::onCall(std::string_view method, const std::string& /*argument*/) {
    if (method == "AnimEventPrevTap")
        AnimEventPrevTap();
    else if (method == "AnimEventiTap2")
        AnimEventiTap2();
    else if (method == "AnimEventEnd")
        AnimEventEnd();
    else
        return false;
    return true;
}

} // namespace Kavo::Pomu::App::Home::Cpnt
