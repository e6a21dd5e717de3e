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

    /// The text of a script in this folder.
    static std::string script(const std::string& file);

    TempFolder folder;
    App::Options options{.dataFolder = folder / "data", .seed = 1};

private:
    std::optional<Drive::Driver> _game;
};

} // namespace Testing
