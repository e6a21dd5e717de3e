/*
 * Plays a scripted first run in a separate `pomu-drive` process, kills that process at a seeded
 * moment, then starts the game on what was left behind. The script is cut down to the lines that
 * were answered, and these are what the next start is held to: the account and the photos reported
 * as saved. Files, stored credentials and the server's accounts are looked at before the new game
 * is played, because that may sign up and write files itself.
 */
#include "data/pomu_data.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "home/photo/album.h"
#include "tests/journeys/faults/patient_player.h"
#include "tests/journeys/faults/thorough.h"
#include "tests/journeys/journey.h"
#include "tests/support/gif_file.h"
#include "tests/support/program.h"

#include <random>
#include <thread>

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

constexpr int kPomi = 100010001;
constexpr std::string_view kSaved = "see Saved to the album";
// The long `run` at the end keeps the program busy after the last photo, so that a late kill still
// finds it running.
constexpr const char* kPhotos = "press Menu\npress Camera\npress Ring3\n"
                                "press Shutter\npress Save\nsee Saved to the album\npress Close\n"
                                "press Shutter\npress Save\nsee Saved to the album\npress Close\n"
                                "press Clip\npress Shutter\npress Save\nsee Saved to the album\nrun 1000000";

/// A first run that goes on to take photos is killed; the parameter picks the moment.
class Killed : public Testing::Journey, public testing::WithParamInterface<int> {
protected:
    const bool isOnPlatform = GetParam() % 4 == 3;

    Lines firstRun() const {
        std::string text = script("first_run.drive");
        // The script has to contain this marker: `find` would otherwise give `npos`, and `erase`
        // throws on it.
        text.erase(text.find("# Everything is unlocked"));
        if (isOnPlatform)
            text = replaceAll(text, kGuestSignIn, kPlatformSignIn);
        Lines lines = split(text + kPhotos, '\n');
        // Blank lines and remarks would shift the indices that are later compared with the count
        // of answers.
        std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
        return lines;
    }

    /// Gives the lines that were answered. A third of the kills come while a line of the sign-up is
    /// played, a third while a photo is saved, and the rest anywhere.
    Lines playUntilKilled() {
        Lines lines = firstRun();
        std::mt19937 random(GetParam());
        const auto signUpEnd = std::ranges::find(lines, "until Home") - lines.begin();
        const auto isAimedAt = [&](std::ptrdiff_t line) {
            const int kind = GetParam() % 3;
            return kind == 0   ? line >= signUpEnd - 1 && line <= signUpEnd
                   : kind == 1 ? lines[line] == "press Save" || lines[line] == kSaved
                               : true;
        };
        std::ptrdiff_t target = 0;
        do
            target = std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(lines) - 1)(random);
        while (!isAimedAt(target));

        const Path file = folder / "killed.drive";
        Files::replace(file, fmt::format("{}", fmt::join(lines, "\n")));
        Testing::Program run("pomu-drive", {"--data", options.dataFolder, "--seed", "1", file});
        const auto answered = [&] { return std::ranges::count(run.output(), '\n'); };
        // With `target` at 5, this waits for five answers, so that `lines[5]` is the one being
        // played.
        while (answered() < target && run.isRunning())
            std::this_thread::sleep_for(1ms);
        // From a fraction of a write to a whole call.
        std::this_thread::sleep_for(100us * std::exp2(std::uniform_real_distribution(0.0, 11.0)(random)));
        EXPECT_TRUE(run.isRunning()) << run.output();
        run.kill();
        fmt::print("killed at line {} of {}\n", answered() + 1, lines.size());
        // Counted again after the kill, as more lines may have been answered during the sleep.
        lines.resize(answered());
        return lines;
    }

    void expectWholeFiles() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            const Path& file = entry.path();
            if (file.extension() == ".png")
                EXPECT_TRUE(Bitmap::decode(Files::read(file))) << file;
            if (file.extension() == ".gif")
                EXPECT_EQ(Testing::framesOfGif(Files::read(file)), 30) << file;
            EXPECT_NE(file.extension(), ".damaged");
        }
    }
};

TEST_P(Killed, TheNextStartHasTheAccountAndEverySavedPhoto) {
    const Lines played = playUntilKilled();
    const std::vector<std::int64_t> accounts = server().playerIds();
    const bool hadCredentials = Prefs::has("UserSigned");
    expectWholeFiles();

    Testing::PatientPlayer player(game(), {.isOnPlatform = isOnPlatform});
    player.goHome();
    EXPECT_FALSE(player.wasTold());
    // A guest whose sign-up was never answered has no account yet, whatever the server has made for it.
    if (!accounts.empty() &&
        (isOnPlatform || hadCredentials || std::ranges::count(played, "until Home") > 0)) {
        // A second sign-up would add an id here, so equality shows that the old account was found
        // again.
        EXPECT_EQ(server().playerIds(), accounts);
        EXPECT_EQ(Prefs::getString(PomuData::kUserIdPref), std::to_string(accounts.at(0)));
    }

    const std::vector<Album::Photo> photos = Album::list(kPomi);
    // More photos than confirmations are fine: a kill between the write and the answer to `see
    // Saved to the album` leaves a photo that was never confirmed.
    EXPECT_GE(std::ssize(photos), std::ranges::count(played, kSaved));
    for (const Album::Photo& photo : photos)
        EXPECT_TRUE(exists(photo.file)) << photo.file;
    fmt::print("{} photos confirmed, {} kept\n", std::ranges::count(played, kSaved), photos.size());
}

// The short form still meets each case: 0, 1 and 2 are guests killed in the sign-up, in a save and
// anywhere, and 3 is a platform player killed in the sign-up.
INSTANTIATE_TEST_SUITE_P(AtRandom, Killed, testing::Range(0, Testing::isThorough() ? 100 : 4));

} // namespace
