#pragma once

#include "engine/core/callback.h"
#include "engine/routine/routine.h"

#include <string>

namespace Device {

/// The reward-video client. It plays the house video over the whole screen, with a close button.
///
/// `load` raises `loaded` or `failedToLoad` in a later frame. `show` raises `opened` and `started`; at the
/// video's end come `rewarded` and then `closed`, while the close button and the back key raise only
/// `closed`. A video that was shown is used up, until the next `load`.
class RewardVideo : public Engine::Lifetime {
public:
    /// Of its canvas. Like another application, it covers everything of the game.
    static constexpr int kSortOrder = 100000;

    void load(const std::string& unitId);
    bool isLoaded() const { return _state == State::Loaded; }
    /// Does nothing unless a video is loaded.
    void show();

    Engine::Signal<> loaded;
    Engine::Signal<std::string> failedToLoad; ///< With the reason.
    Engine::Signal<> opened;
    Engine::Signal<> started;
    Engine::Signal<std::string, double> rewarded; ///< With the reward's type and amount.
    Engine::Signal<> closed;

private:
    enum class State { Empty, Loading, Loaded, Showing };

    Engine::Routine fetch();
    Engine::Routine present();

    State _state = State::Empty;
};

} // namespace Device
