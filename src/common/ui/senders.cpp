/*
 * Turns presses, slider moves and text edits into messages that carry the sender and any extra
 * values. Buttons and sliders hook onto their control's signals in onCreate and go through
 * ControlSender::send, which drops the message when there is no receiver and otherwise sends it
 * globally or to that receiver. Fields and triggers message their entity directly.
 */
#include "common/ui/senders.h"

#include "common/ui/small_parts.h"
#include "common/utils/debug.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"

namespace Kavo::Common::UI {

using namespace Engine;

void ControlSender::send(const Game::ExInfoList& extras) {
    if (!_sceneLogic)
        return;
    if (_isGlobalMsg)
        _sceneLogic->MsgSendGlobal(messageId(), this, extras);
    else
        _sceneLogic->MsgSend(messageId(), this, extras);
}

void ButtonSender::onCreate() {
    object().require<Ui::Button>().onClick.connect(this, &ButtonSender::OnClickEvent);
}

void ButtonSender::onUpdate() {
    // The key does not pass through the button's own click handling, so whether it may be pressed
    // has to be asked here.
    if (_enableBackButton && Input::backPressed() && object().require<Ui::Button>().isOperable())
        OnClickEvent();
}

void ButtonSender::OnClickEvent() {
    playUiSound(_audioClip);
    send({});
    if (auto* animator = object().get<Animator>())
        animator->setTrigger("PressReaction");
}

void SliderSender::onCreate() {
    auto& slider = object().require<SliderEx>();
    slider.onPointerDown().connect(this, &SliderSender::OnDown);
    slider.onPointerUp().connect(this, &SliderSender::OnUp);
    slider.onValueChanged.connect(this, &SliderSender::OnValueChanging);
}

void SliderSender::OnDown() {
    // SliderEx signals after its base class has handled the press, so the value includes whatever
    // the press did to it.
    SendMessage(ON_CHANGE_START, object().require<SliderEx>().value());
}

void SliderSender::OnValueChanging(float val) {
    playUiSound(_audioClip);
    SendMessage(ON_CHANGING, val);
}

void SliderSender::OnUp() {
    SendMessage(ON_CHANGE_END, object().require<SliderEx>().value());
}

std::string FieldSender::text() const {
    return object().require<Ui::InputField>().text();
}

void FieldSender::setText(std::string_view text) {
    auto& field = object().require<Ui::InputField>();
    field.setText(trimmed(text));
    // Read back from the field rather than taken from `text`, so that EndEdit compares against
    // what the field really holds.
    _txtPool = field.text();
}

void FieldSender::EndEdit() {
    auto& field = object().require<Ui::InputField>();
    const std::string edited = trimmed(field.text());
    // A blank edit brings the accepted text back, and nothing is sent. If "Ann" is accepted and "
    // Bob " is typed, the field shows "Bob" and that is sent, but _txtPool stays "Ann" until the
    // receiver calls setText, so Reset can still return to it.
    field.setText(edited.empty() ? _txtPool : edited);
    if (field.text() == _txtPool)
        return;
    Debug::Log("EndEdit:" + edited);
    // With the text: the field may be written over before the receiver reads the message.
    _ctrl->MsgSend(messageId(), this, {&field, field.text()});
}

void FieldSender::Reset() {
    object().require<Ui::InputField>().setText(_txtPool);
}

bool TriggerSender::onCall(std::string_view method, const std::string& /*argument*/) {
    // False tells the caller that this component does not know the method.
    if (method != "OnTrig")
        return false;
    OnTrig();
    return true;
}

} // namespace Kavo::Common::UI
