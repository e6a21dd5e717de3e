/*
 * Runs a modal popup as a state machine over three flags: opening, waiting for an answer, and
 * closing. The routines set the flags, start an animation and then poll once a frame. onLateUpdate
 * moves the flags on when the animation has ended, and an answer ends the waiting, so the state
 * advances even if nobody awaits the routines.
 */
#include "common/ui/popup.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace Kavo::Common::UI {

using namespace Engine;

Routine UiPopupCpn::OpenEnum(Action pre_cb, Caption ttl, Caption msg, Answer cb,
                             Handle<UiGrayScaleCpn> ext_gray_cpn) {
    if (_isShowing || _isWaiting)
        co_return;
    status = -1;
    _callback = cb;
    object().setActive(true);
    pre_cb();
    if (_txtTitle && ttl)
        _txtTitle->setText(*ttl);
    if (_txtMsg && msg)
        _txtMsg->setText(*msg);
    if (const auto dimmer = ext_gray_cpn ? ext_gray_cpn : _grayCnp)
        dimmer->Register(object());

    _isShowing = true;
    _isHiding = false;
    play("Open");
    // Without `cb` this ends with the opening motion. With one it lasts until the answer, and
    // through a closing that the callback has started.
    while (_isShowing || (cb && (_isWaiting || _isHiding)))
        co_await NextFrame{};
}

Routine UiPopupCpn::OpenEnum(Caption ttl, Caption msg, Answer cb, Handle<UiGrayScaleCpn> ext_gray_cpn) {
    return OpenEnum({}, std::move(ttl), std::move(msg), std::move(cb), std::move(ext_gray_cpn));
}

void UiPopupCpn::Open() {
    object().setActive(true);
    start(OpenEnum());
}

Routine UiPopupCpn::CloseEnum(Action cb) {
    // On an inactive or already closing popup this `cb` is dropped, and the one from the first
    // call stays.
    if (!object().activeInHierarchy() || _isHiding)
        co_return;
    _isHiding = true;
    // Closing may cut the opening or the waiting short; `status` then stays -1 and the answer
    // callback does not run.
    _isShowing = _isWaiting = false;
    _onClosed = std::move(cb);
    play("Close");
    while (_isHiding)
        co_await NextFrame{};
}

void UiPopupCpn::Close(Action cb) {
    if (object().activeInHierarchy())
        start(CloseEnum(std::move(cb)));
}

void UiPopupCpn::ForceClose() {
    // Clearing all three flags also ends the loops of the routines that still poll them.
    _isShowing = _isHiding = _isWaiting = false;
    object().require<Animator>().setEnabled(false);
    object().setActive(false);
}

void UiPopupCpn::onUpdate() {
    if (Input::backPressed())
        OnClickBtnCancel();
}

void UiPopupCpn::onLateUpdate() {
    if (!_isShowing && !_isHiding)
        return;
    auto& animator = object().require<Animator>();
    if (animator.state().normalizedTime < 1)
        return;
    animator.setEnabled(false);

    if (std::exchange(_isShowing, false)) {
        _isWaiting = true;
        return;
    }
    _isHiding = false;
    // Taken out before it is called, so it runs at most once for each closing.
    std::exchange(_onClosed, {})();
    if (!_isShowing) // The callback may have opened it again.
        object().setActive(false);
}

void UiPopupCpn::answer(int result) {
    if (!_isWaiting)
        return;
    status = result;
    // The popup still counts as waiting here, so an OpenEnum that runs inside the callback is
    // ignored unless the callback has closed the popup first.
    _callback(result);
    _isWaiting = false;
}

void UiPopupCpn::play(std::string_view state) {
    auto& animator = object().require<Animator>();
    animator.setEnabled(true);
    animator.play(state);
}

} // namespace Kavo::Common::UI
