#pragma once

#include "common/ui/covers.h"
#include "common/ui/popup.h"
#include "common/ui/toast.h"
#include "scenes/kit/widget.h"

// All of these start hidden.

namespace Scenes {

/// A line of text that slides in low on the screen, over its canvas's popups. It stops no finger.
Widget<Kavo::Common::UI::UiToastCpn> toast(Node parent, std::string name = "Toast", std::string text = {});
/// Says in English, over the toast, what one of its fixed Japanese texts means while that is shown.
void gloss(const Widget<Kavo::Common::UI::UiToastCpn>& toast, std::string text, std::string meaning);
/// The dotted cream cover between scenes. Its children fade with it.
Widget<Kavo::Common::UI::FadeCpn> fader(Node parent);
/// Stops every finger, over its canvas's popups; what is seen meanwhile is the shell's light loading cover.
Widget<Kavo::Common::UI::UiWaitingCpn> waitingCover(Node parent);
/// A small spinner in a corner, which blocks nothing.
Widget<Kavo::Common::UI::UiPopupCpn> lightLoadingCover(Node parent);

} // namespace Scenes
