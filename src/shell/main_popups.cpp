/*
 * Runs the alert and the error popup, each with its own queue, as routines that the caller can
 * await. A request waits for its turn, opens the shared popup, and has the answer run one of the
 * callbacks. The alert variants merely choose a button set and arrange the callbacks by answer
 * number, and the overrides at the end give the layers below the same popups.
 */
#include "data/pomu_data.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

using namespace Engine;

namespace {

std::string textOf(MessageCode code) {
    return PomuData::messageText(static_cast<int>(code));
}

} // namespace

Routine Main::AlertPopup(int index, MessageCode code, Action yes_cb, Action no_cb, Action cancel_cb,
                         Dimmer _gray_scale, std::optional<std::string> message) {
    // An index beyond the button sets ends the routine with no popup, and none of the callbacks
    // runs.
    if (!_sInst || index >= std::ssize(_sInst->_alertPopupBtns))
        co_return;
    const Handle<Popup> popup = _sInst->_alertPopup;
    // Lives until the routine ends, so the next request is held back until this alert has closed.
    PopupQueue::Turn turn(_sInst->_alertQueue, popup);
    co_await turn.come();

    // Must wait for the turn, or it would swap the buttons under an alert that is still being
    // shown.
    for (int set = 0; set < std::ssize(_sInst->_alertPopupBtns); ++set)
        _sInst->_alertPopupBtns[set]->setActive(set == index);
    // The position is the answer: 0 runs `yes_cb`, 1 `no_cb` and 2 `cancel_cb`. Another number
    // makes `at` throw.
    const std::array<Action, 3> actions{std::move(yes_cb), std::move(no_cb), std::move(cancel_cb)};
    // Owns the answer callback, which refers to this routine's locals and must not outlive them.
    const Lifetime scope;
    const Popup::Answer onAnswer{scope, [&](int result) { actions.at(result)(); }};
    co_await popup->OpenEnum({}, message.value_or(textOf(code)), onAnswer, _gray_scale);
    co_await popup->CloseEnum();
}

Routine Main::AlertPopupLogin(MessageCode code, Action vesk_cb, Action guest_cb, Dimmer _gray_scale) {
    // The two are swapped on purpose: the guest button gives answer 0, which is the first
    // callback.
    return AlertPopup(kLoginButtons, code, std::move(guest_cb), std::move(vesk_cb), {},
                      std::move(_gray_scale));
}

Routine Main::AlertPopupYesNo(MessageCode code, Action yes_cb, Action no_cb, Dimmer _gray_scale) {
    return AlertPopup(kYesNoButtons, code, std::move(yes_cb), std::move(no_cb), {}, std::move(_gray_scale));
}

Routine Main::AlertPopupYesReset(MessageCode code, Action yes_cb, Action reset_cb, Dimmer _gray_scale) {
    return AlertPopup(kYesResetButtons, code, std::move(yes_cb), std::move(reset_cb), {},
                      std::move(_gray_scale));
}

Routine Main::AlertPopupYes(MessageCode code, Action yes_cb, Dimmer _gray_scale) {
    return AlertPopup(kYesButton, code, std::move(yes_cb), {}, {}, std::move(_gray_scale));
}

Routine Main::AlertPopupYesWithMessage(MessageCode code, Action yes_cb, Dimmer _gray_scale,
                                       std::string message) {
    return AlertPopup(kYesButton, code, std::move(yes_cb), {}, {}, std::move(_gray_scale),
                      std::move(message));
}

Routine Main::ErrorPopup(MessageCode code, Action retry_cb, Action cancel_cb, Dimmer /*_gray_scale*/) {
    return ErrorPopup(textOf(code), std::move(retry_cb), std::move(cancel_cb));
}

Routine Main::ErrorPopup(std::string msg, Action retry_cb, Action cancel_cb, Dimmer /*_gray_scale*/) {
    return ErrorPopup(std::nullopt, std::move(msg), std::move(retry_cb), std::move(cancel_cb));
}

Routine Main::ErrorPopup(std::optional<std::string> title, std::string msg, Action retry_cb, Action cancel_cb,
                         Dimmer _gray_scale) {
    if (!_sInst)
        co_return;
    const Handle<Popup> popup = _sInst->_popup;
    PopupQueue::Turn turn(_sInst->_errorQueue, popup);
    co_await turn.come();

    const Lifetime scope;
    // Anything but `BTN_YES` counts as cancelling.
    const Popup::Answer onAnswer{scope,
                                 [&](int result) { (result == Popup::BTN_YES ? retry_cb : cancel_cb)(); }};
    // No title must not mean the last error's.
    co_await popup->OpenEnum(title.value_or(""), msg, onAnswer, _gray_scale);
    // Not awaited, unlike the alert's `CloseEnum`: the caller goes on once the answer is in, while
    // the popup may still be closing.
    popup->Close();
}

bool Main::isPopupOpen() {
    // The light loading spinner is a popup too, but is not counted.
    return _sInst && (_sInst->_popup->object().activeSelf() || _sInst->_alertPopup->object().activeSelf());
}

Routine Main::showErrorPopup(std::optional<std::string> title, std::string message, Action retry,
                             Action cancel) {
    return ErrorPopup(std::move(title), std::move(message), std::move(retry), std::move(cancel));
}

Routine Main::showAlert(MessageCode code, std::optional<std::string> message) {
    // With no actions to run, the caller learns just that the alert has closed.
    return AlertPopup(kYesButton, code, {}, {}, {}, {}, std::move(message));
}

} // namespace Kavo::Pomu::App
