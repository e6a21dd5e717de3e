#include "common/ui/toast.h"

#include "engine/animation/animator.h"

namespace Kavo::Common::UI {

using namespace Engine;

Routine UiToastCpn::ShowEnum(std::optional<std::string> msg, Handle<UiGrayScaleCpn> ext_gray_cmp) {
    object().setActive(true);
    if (_txtMsg && msg)
        _txtMsg->setText(*msg);
    if (const auto dimmer = ext_gray_cmp ? ext_gray_cmp : _grayCmp)
        dimmer->Register(object());

    const Handle<Animator> animator = object().require<Animator>();
    animator->play("StartUp");
    // Of two overlapping showings, the first to see the end hides the toast, which ends the other too.
    do
        co_await NextFrame{};
    while (object().activeSelf() && animator->state().normalizedTime < 1);
    object().setActive(false);
}

void UiToastCpn::Show(std::optional<std::string> msg, Handle<UiGrayScaleCpn> ext_gray_cmp) {
    object().setActive(true);
    start(ShowEnum(std::move(msg), std::move(ext_gray_cmp)));
}

} // namespace Kavo::Common::UI
