#pragma once

#include "standins/server/player.h"

#include <functional>
#include <ostream>

namespace Testing {

/// What the server holds at one moment.
struct Ledger {
    Standins::Player player;
    std::size_t timelinePosts = 0;

    int candy() const { return player.freeCandy + player.paidCandy; }
};

/// One thing that a player sets out to do, with the server's help. Together, the chores make every call
/// that a tap can lead to.
struct Chore {
    enum class Start { AtHome, HeartbeatDue, WithTreasureBox, AtTitle, SignedOut };

    const char* name;
    bool isOnPlatform = false;
    Start start = Start::AtHome;
    /// The asset cache is emptied first, and downloads are failed in place of calls.
    bool downloads = false;
    /// Changes a player who has a full bowl, Pomi on the trampoline, 900 candy and 30 jewels.
    std::function<void(Standins::Player&)> setUp = [](Standins::Player&) {};
    /// For `PatientPlayer::follow`.
    const char* script;
    /// The text by which the game says that it is done.
    const char* claim = "";
    /// Whether it really is. Without one, the chore leaves no trace.
    std::function<bool(const Ledger& before, const Ledger& now)> isDone;

    friend void PrintTo(const Chore& chore, std::ostream* out) { *out << chore.name; }
};

std::vector<Chore> allChores();

} // namespace Testing
