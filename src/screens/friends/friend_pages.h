#pragma once

#include "engine/core/callback.h"
#include "engine/routine/routine.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// Adds the next page, if one is left, to the friend record that the two lists share. `failed` is called when
/// that call fails.
Engine::Routine loadNextFriendPage(Engine::Action failed);

} // namespace Kavo::Pomu::App::Common::Ctrl
