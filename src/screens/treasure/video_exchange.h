#pragma once

#include "common/ui/covers.h"

namespace Kavo::Pomu::App::Common {

/// Trades the loaded reward video for a reward of that type: tells the server, plays the video in place of
/// the music, and claims the reward if it was watched to its end. `cover` is up, and a long pause restarts
/// nothing, until it ends. Whatever fails has been shown to the player by then.
///
/// `paid` is called only when the server has paid, with the candy gained, which is 0 for a goods item, and
/// the caller then starts the music that the reward calls for. Without a reward the main music comes back
/// here.
Engine::Routine exchangeVideo(int type, Engine::Handle<Kavo::Common::UI::UiWaitingCpn> cover,
                              Engine::Callback<void(int candy)> paid);

} // namespace Kavo::Pomu::App::Common
