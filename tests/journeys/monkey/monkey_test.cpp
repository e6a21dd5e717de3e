// Random play. For a long run, set POMU_MONKEY_ACTIONS and POMU_MONKEY_SEED. The seed fixes the choices of
// the monkey, the game and the server, but not the frame in which an answer arrives.

#include "common/utils/parse_number.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "home/photo/album.h"
#include "shell/assets/asset_bundle_manager.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/monkey/idle_home.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/support/movie_file.h"

#include <atomic>

namespace Testing {
namespace {

using namespace Engine;
using Kavo::Pomu::App::PomuData;

constexpr int kShortRun = 90;
constexpr int kActionsBetweenChecks = 60;
/// The only way home leads through the rest of the tutorial, so it is left alone for longer.
constexpr int kActionsForTutorial = 300;
constexpr int kMostMovesHome = 600;
/// For the header to finish counting, and for windows to close.
constexpr int kSettlingFrames = 600;

int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? Kavo::Common::Utils::parseNumber<int>(text).value() : usual;
}

/// Plenty to spend, a crowded dome, and goods of every level, some about to turn deluxe.
void enrich(Standins::Player& player) {
    player.freeCandy = 20000;
    player.jewels = 400;
    player.dome.motions = {404, 604, 1105, 1707};
    for (int number = 1; number <= 17; ++number)
        player.goods[300000001 + 10000 * number].exp = std::min(60 * number, 510);
    for (const int number : {2, 4, 5, 6, 7, 10, 12})
        player.book[100000001 + 10000 * number] = player.book.begin()->second;
    if (player.onPlatform)
        player.foodLog = {{.friendIndex = 2, .at = player.countedUntil}};
}

/// Pomi's album is nearly full.
void fillAlbum() {
    constexpr int kPomi = 100010001;
    for (int height = 1; height <= 10; ++height) {
        const Bytes png = Bitmap(8, height).encodePng();
        Kavo::Pomu::App::Album::save({kPomi}, png, png);
    }
}

class RandomPlay : public Journey {
protected:
    RandomPlay() {
        options.seed = _seed;
        Log::setSink([](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info)
                fmt::print(stderr, "{}\n", line);
        });
        game();
        writeMovie(folder / "camera.mp4", 5, [](int) { return Bitmap(120, 160, {90, 160, 220, 255}); });
        Device::services().cameras = Device::CameraDevice::fromSources({folder / "camera.mp4"});
    }

    /// From now on some requests are slow, and some never arrive.
    void spoilConnection() {
        _isConnectionPoor = true;
        server().setFaultHook([count = std::make_shared<std::atomic<int>>(), seed = _seed](const auto&) {
            std::seed_seq request{seed, ++*count};
            const auto luck = std::mt19937(request)() % 100;
            return Standins::Fault{.stall = std::chrono::milliseconds(luck < 10 ? 400 : 0),
                                   .drop = luck >= 96};
        });
    }

    void letLoose(std::vector<std::string> shunned = {}) {
        Monkey monkey(game(), _seed, std::move(shunned));
        int done = 0;
        try {
            while (done < _actions) {
                monkey.act();
                ++done;
                requireNoFault();
                const bool isLearning = PomuData::isTutorial() && done < kActionsForTutorial;
                if ((done % kActionsBetweenChecks == 0 && !isLearning) || done == _actions)
                    goHome(monkey);
            }
        } catch (const Drive::Failure& failure) {
            FAIL() << fmt::format("seed {}, action {}: {}\n{}\n{}", _seed, done, failure.what(),
                                  situation(game()), monkey.diary());
        }
        for (const auto& [path, uses] : monkey.uses())
            fmt::print("used {:>5} {}\n", uses, path);
        fmt::print("seed {}: {} actions\n", _seed, done);
    }

private:
    static void requireNoFault() {
        if (Log::faultCount() > 0)
            throw Drive::Failure("the engine counted a fault");
    }

    void goHome(Monkey& monkey) {
        for (int move = 0; !settles(); ++move) {
            if (move == kMostMovesHome)
                throw Drive::Failure("there is no way home");
            // One who has declined to load the tutorial's bowl again can only restart.
            if (move == kMostMovesHome / 2 && AssetBundles::AssetBundleManager::HasError())
                game().away(61);
            monkey.retreat();
            requireNoFault();
        }
        PomuData::isCheckedAd = false; // Or a run of any length would meet one treasure box at most.
    }

    /// False when something else comes up, such as a notice that was due.
    bool settles() {
        constexpr int kStep = 10;
        for (int frame = 0; looksIdle(game()); frame += kStep) {
            std::vector<std::string> flaws = idleFlaws(game());
            // A player may choose to go on without what failed to load.
            if (flaws.empty() && !_isConnectionPoor)
                flaws = domeFlaws(game());
            if (flaws.empty())
                return true;
            if (frame >= kSettlingFrames)
                throw Drive::Failure(fmt::format("at home, {}", fmt::join(flaws, "; ")));
            game().run(kStep);
        }
        return false;
    }

    const int _seed = setting("POMU_MONKEY_SEED", 1);
    const int _actions = setting("POMU_MONKEY_ACTIONS", kShortRun);
    bool _isConnectionPoor = false;
};

TEST_F(RandomPlay, NewGuest) {
    letLoose({"Sign in with Vesk", "Vesk"});
}

TEST_F(RandomPlay, NewPlatformPlayer) {
    letLoose({"Guest"});
}

TEST_F(RandomPlay, RichGuest) {
    arriveAsGuest(enrich);
    fillAlbum();
    letLoose();
}

TEST_F(RandomPlay, RichPlatformPlayer) {
    arriveOnPlatform(enrich);
    fillAlbum();
    letLoose();
}

TEST_F(RandomPlay, NewPlayerOnAPoorConnection) {
    spoilConnection();
    letLoose();
}

TEST_F(RandomPlay, RichPlayerOnAPoorConnection) {
    arriveOnPlatform(enrich);
    fillAlbum();
    spoilConnection();
    letLoose();
}

} // namespace
} // namespace Testing
