#pragma once

#include "standins/server/local_server.h"
#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

namespace Testing {

/// The whole game under the driver, on a data folder of its own. The test fails if the engine counts a fault.
class Journey : public testing::Test {
protected:
    ~Journey() override;

    /// Starts the game at first use. Until a frame has run, the device's services can still be replaced.
    Drive::Driver& game();
    Standins::LocalServer& server() { return *game().server(); }

    /// Runs lines of the driver's language; the first that fails throws, which ends the test.
    void play(std::string_view script);

    /// Plays lines in a `pomu-drive` of their own on the same data folder, as an earlier run of the game.
    /// Call it before `game()`. Gives the answers, and throws if it fails.
    std::string playEarlier(std::string_view script);

    /// From a fresh data folder to the idle home screen, as a player who has just finished the tutorial: a
    /// full bowl, and Pomi on the trampoline at position 0. `edit` changes that player before the boot call.
    /// These use the server's fault hook, so set yours afterwards.
    using PlayerEdit = std::function<void(Standins::Player&)>;
    void arriveAsGuest(const PlayerEdit& edit = {});
    void arriveOnPlatform(const PlayerEdit& edit = {});
    /// Waits for the home scene, and dismisses its bonus, pages and notice until the menu button is free.
    void settleAtHome();
    /// The first half of the two above: it stops as the home scene appears.
    void bootPastTutorial(std::string_view signIn, const PlayerEdit& edit = {});

    /// From the title of a fresh data folder.
    static constexpr const char* kGuestSignIn =
        "press Start\npress Agree\npress Play as a guest\npress Guest\npress Yes\n";
    static constexpr const char* kPlatformSignIn =
        "press Start\npress Agree\npress Sign in with Vesk\npress OK\n";

    /// The text of a script in this folder.
    static std::string script(const std::string& file);

    TempFolder folder;
    App::Options options{.dataFolder = folder / "data", .seed = 1};

private:
    std::optional<Drive::Driver> _game;
};

} // namespace Testing
