/*
 * Starts the game on demand, feeds it script lines, and brings a new player to a known home
 * screen. Both arrivals run the same two halves: a boot in which the server's hook edits the
 * player, then a wait until nothing covers the menu. A failing line or earlier run is thrown,
 * which ends the test.
 */
#include "tests/journeys/journey.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "tests/support/program.h"
#include "tools/drive/commands.h"

namespace Testing {

using namespace Engine;

Journey::~Journey() {
    // The game is taken down first, so that faults counted during its shutdown are included in the
    // check.
    _game.reset();
    EXPECT_EQ(Log::faultCount(), 0) << "faults counted by the engine";
}

Drive::Driver& Journey::game() {
    // Options changed after this first use do not start another game.
    return _game ? *_game : _game.emplace(options);
}

void Journey::play(std::string_view script) {
    for (const std::string& line : split(script, '\n')) {
        // A line without an answer passes; only an answer whose "ok" is false stops the script,
        // with its reason.
        if (const auto answer = Drive::execute(game(), line); answer && answer->at("ok") == false)
            throw Drive::Failure(fmt::format("{}: {}", trimmed(line), answer->at("why").get<std::string>()));
    }
}

std::string Journey::playEarlier(std::string_view script) {
    const Path file = folder / "earlier.drive";
    Files::replace(file, script);
    const Outcome outcome = runProgram(
        "pomu-drive", {"--data", options.dataFolder, "--seed", std::to_string(*options.seed), file});
    if (outcome.status != 0)
        throw Drive::Failure("the earlier run failed:\n" + outcome.output + outcome.log);
    return outcome.output;
}

void Journey::arriveAsGuest(const PlayerEdit& edit) {
    bootPastTutorial(kGuestSignIn, edit);
    settleAtHome();
}

void Journey::arriveOnPlatform(const PlayerEdit& edit) {
    bootPastTutorial(kPlatformSignIn, edit);
    settleAtHome();
}

void Journey::bootPastTutorial(std::string_view signIn, const PlayerEdit& edit) {
    const auto graduate = [edit](Standins::Player& player) {
        // A motion is the goods' number times 100 plus the visitor's: the trampoline is 4 and Pomi
        // is 1, which gives 401.
        constexpr int kPomi = 100010001, kTrampoline = 300040001, kPomiOnTrampoline = 401;
        constexpr int kFullBowlSeconds = 6 * 3600;
        player.tutorialStep = Standins::kTutorialFinished;
        player.bowl.emptyAt = player.countedUntil + kFullBowlSeconds;
        player.dome.motions[0] = kPomiOnTrampoline;
        player.book[kPomi] = {
            .name = "Pomi", .friendlyPoints = 5, .visits = {{kTrampoline, 1}}, .timesFound = 1};
        // Comes last, so that a test's edit can replace any of the values above.
        if (edit)
            edit(player);
    };
    // The edit waits for the boot request, as the player exists on the server only after the
    // sign-in.
    server().setFaultHook([&host = server(), graduate](const Standins::Request& request) {
        if (request.path == "/api/boot/")
            host.editPlayer(graduate);
        return Standins::Fault{};
    });
    play(signIn);
    play("until Home");
    // Cleared so that a later boot, such as after time away, does not reset the player's progress.
    server().setFaultHook({});
}

void Journey::settleAtHome() {
    constexpr int kQuietFrames = 20;
    play("until Home");
    int quiet = 0;
    game().waitUntil(
        [&] {
            // Looked for at each check, because these pages come one after another and not all at
            // once.
            for (const char* dismissal : {"Collect", "Close", "Later"}) {
                if (const auto control = game().find(dismissal))
                    game().tap(control->point);
            }
            // A single frame without the menu button starts the count again, so a short gap
            // between two pages is not taken for the idle screen.
            quiet = game().find("Menu") ? quiet + 1 : 0;
            return quiet == kQuietFrames;
        },
        "the idle home screen");
}

std::string Journey::script(const std::string& file) {
    return Files::readText(Application::builtFolder() / "journeys" / file);
}

} // namespace Testing
