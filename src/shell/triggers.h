#pragma once

#include "common/ui/senders.h"
#include "shell/msg_type.h"

/// The message senders, bound to the game's ids.
namespace Kavo::Pomu::App::Common {

class BtnTrigCpn : public Kavo::Common::UI::UiButtonHelperCpn<MsgType> {};
class SliderTrigCpn : public Kavo::Common::UI::UiSliderHelperCpn<MsgType> {};
class InputFieldCpn : public Kavo::Common::UI::UiInputFieldCpn<MsgType> {};
class UiTrigCpn : public Kavo::Common::UI::UiTrigHelperCpn<MsgType> {};

} // namespace Kavo::Pomu::App::Common
