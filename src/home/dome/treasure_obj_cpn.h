#pragma once

#include "engine/scene/component.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// Marks a treasure box's collider, for the tap that opens it.
class TreasureObjCpn : public Engine::Component {};

} // namespace Kavo::Pomu::App::Common::Cpnt
