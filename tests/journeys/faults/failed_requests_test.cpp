/*
 * Runs each chore again and again while one chosen request fails in a chosen way, and checks that
 * the game tells the player, claims no false success and can still be used. A try resets the
 * player, takes a ledger, arms a saboteur, follows the script, makes up for what was left undone
 * and finally compares game and server. The thorough form walks through the requests of a chore
 * until there is none left to fail, and the short form takes only the listed samples. Start-up
 * requests are covered by a second fixture, with one run of the game for each case.
 */
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "shell/main.h"
#include "signin/account.h"
#include "standins/server/rules/refusal.h"
#include "tests/journeys/faults/chores.h"
#include "tests/journeys/faults/patient_player.h"
#include "tests/journeys/faults/saboteur.h"
#include "tests/journeys/faults/thorough.h"
#include "tests/journeys/journey.h"
#include "tests/journeys/monkey/idle_home.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using Standins::Refusal;
using Testing::Chore, Testing::Ledger, Testing::PatientPlayer, Testing::Saboteur;
using enum Chore::Start;
using Answer = PatientPlayer::Answer;

/// For the header to finish counting.
constexpr int kSettlingFrames = 900;

/// A way to fail, and what the player says to it.
struct Mishap {
    // Serves as the key for kSamples and as the label in failure messages.
    std::string name;
    Standins::Fault fault;
    Answer answer;

    friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

/// To anything but a game call, a refusal is a good status with a body that makes no sense.
std::vector<Mishap> allMishaps() {
    const std::pair<std::string, Standins::Fault> faults[] = {
        {"Dropped", {.drop = true}},
        {"HttpError", {.httpStatus = 503}},
        {"Refused", {.refusal = static_cast<int>(Refusal::Malformed)}},
        {"SentToTitle", {.refusal = static_cast<int>(Refusal::AccessToken)}},
        {"AnswerLost", {.dropAnswer = true}}};
    std::vector<Mishap> mishaps;
    for (const auto& [name, fault] : faults) {
        // Each of the five faults is paired with both answers, which makes ten mishaps. The name
        // is joined from the two parts, as in "Dropped" + "AndGivenUp", and kSamples must spell it
        // the same way.
        mishaps.push_back({name + "AndGivenUp", fault, Answer::GiveUp});
        mishaps.push_back({name + "AndRetried", fault, Answer::Retry});
    }
    return mishaps;
}

Mishap mishapNamed(std::string_view name) {
    const std::vector<Mishap> mishaps = allMishaps();
    // For an unknown name, find returns the end, the index equals the size, and at() throws, so a
    // misspelt sample cannot pass unnoticed.
    return mishaps.at(std::ranges::find(mishaps, name, &Mishap::name) - mishaps.begin());
}

/// The short form makes only these tries: the chore, the number of the request, and its mishap.
const std::multimap<std::string_view, std::pair<int, std::string_view>> kSamples = {
    {"GuestLogin", {2, "AnswerLostAndGivenUp"}},
    {"PlatformLogin", {3, "HttpErrorAndGivenUp"}},
    {"LongPause", {1, "DroppedAndRetried"}},
    {"TutorialDownloads", {1, "DroppedAndGivenUp"}},
    {"TutorialDownloads", {5, "DroppedAndRetried"}},
    {"Food", {1, "DroppedAndRetried"}},
    {"Place", {2, "RefusedAndRetried"}},
    {"Favourite", {2, "SentToTitleAndRetried"}},
    {"BuyDome", {2, "AnswerLostAndRetried"}},
    {"CandyVideo", {4, "DroppedAndGivenUp"}},
    {"AllPresents", {4, "HttpErrorAndRetried"}},
    {"PostPrize", {4, "SentToTitleAndGivenUp"}}};

std::vector<Chore> choresToTry() {
    std::vector<Chore> chores = Testing::allChores();
    // Chores without a sample would make no try at all and fail the final check for at least one
    // request, so they are removed before the tests are created.
    if (!Testing::isThorough())
        std::erase_if(chores, [](const Chore& chore) { return !kSamples.contains(chore.name); });
    return chores;
}

class FailedRequests : public Testing::Journey, public testing::WithParamInterface<Chore> {
protected:
    const Chore& chore = GetParam();

    void SetUp() override {
        chore.isOnPlatform ? arriveOnPlatform() : arriveAsGuest();
        // The player as the server holds it after the arrival, with a few values fixed, is the
        // pattern to which every try returns.
        _model = server().player();
        _model.freeCandy = 900;
        _model.jewels = 30;
        _model.presents.clear();
    }

    /// Does the chore with its request `number` failing. False when it makes no such request.
    bool tryWith(int number, const Mishap& mishap) {
        // The order matters. The ledger comes after prepare, so that setUp does not count as a
        // change, and the saboteur is armed last, so that the requests of the boots in prepare are
        // neither counted nor hit.
        prepare();
        const Ledger before = ledger();
        const std::size_t accounts = server().playerIds().size();
        Saboteur saboteur(server());
        saboteur.arm(number, mishap.fault, requestsOfChore());
        PatientPlayer player(game(), {.isOnPlatform = chore.isOnPlatform,
                                      .answer = mishap.answer,
                                      .expectsTrouble = [&] { return !saboteur.victim().empty(); },
                                      .watchFor = chore.claim});
        const bool gotThrough = player.follow(chore.script);
        // Disarmed before the way home, so that only requests made during the script can be
        // struck.
        saboteur.disarm();
        player.goHome();

        // The path of the request that was struck, or empty if the script made fewer requests than
        // `number`.
        const std::string victim = saboteur.victim();
        SCOPED_TRACE(victim);
        // Only the failure of a game call has to be reported. A lost picture or asset may pass in
        // silence.
        EXPECT_TRUE(player.wasTold() || !victim.starts_with("/api/")) << "the failure was swallowed";
        // The claim on screen may appear only if the ledger bears it out.
        EXPECT_TRUE(isDone(before) || !player.sawText()) << "a success that did not happen";
        // A call whose answer was lost is carried out twice, which may be refused or undo the first.
        // A download is retried by loading the scene afresh, which leaves the script behind.
        if (victim.empty() || (player.wasTold() && !player.gaveUp() && !mishap.fault.dropAnswer))
            EXPECT_TRUE((gotThrough || chore.downloads) && isDone(before))
                << "nothing kept it from being done";
        // Makes up for a chore that the mishap prevented by following the script once more
        // undisturbed. Without an isDone, isDone(before) is true, so a chore that starts at home
        // is repeated when its script did not get through.
        if (!isDone(before) || (!chore.isDone && chore.start == AtHome && !gotThrough)) {
            findTreasureBox();
            PatientPlayer undisturbed = plainPlayer();
            EXPECT_TRUE(undisturbed.follow(chore.script));
            undisturbed.goHome();
            EXPECT_TRUE(isDone(before)) << "it could not be made up for";
        }

        // What the server has done without a word reaches the game with the next boot.
        if (mishap.fault.dropAnswer || chore.start == SignedOut)
            restart();
        expectAgreement();
        // No try may create a second account. The exception is a guest who was signed out, for
        // whom signing up again means a new player.
        if (chore.start != SignedOut || chore.isOnPlatform)
            EXPECT_EQ(server().playerIds().size(), accounts);
        return !victim.empty();
    }

private:
    PatientPlayer plainPlayer() { return {game(), {.isOnPlatform = chore.isOnPlatform}}; }

    // Read afresh each time, because a signed-out guest may come back as another player.
    static std::int64_t playerId() { return std::stoll(Prefs::getString(PomuData::kUserIdPref)); }

    Ledger ledger() {
        // Posts to other recipients, such as an invitation sent to a friend, are left out.
        const auto posts =
            std::ranges::count(server().platformPosts(), "timeline", &Standins::PlatformPost::recipient);
        return {server().player(playerId()), static_cast<std::size_t>(posts)};
    }

    bool isDone(const Ledger& before) { return !chore.isDone || chore.isDone(before, ledger()); }

    // A failed ASSERT ends only this function and the caller goes on. The attempt still counts as
    // failed, since HasFailure is asked at its end.
    void restart() { ASSERT_TRUE(plainPlayer().follow("away 61\nuntil Title\nhome")); }

    /// It comes by chance, and once in a run.
    void findTreasureBox() {
        while (chore.start == WithTreasureBox && !game().find(Const::TREASURE_PREFAB_NAME)) {
            // The game looks for the box once in a run, so the mark is cleared before each restart
            // to make it look again.
            PomuData::isCheckedAd = false;
            restart();
        }
    }

    /// Every try begins with the same player in the same place.
    void prepare() {
        // Puts the pattern in place but keeps what belongs to the present: the id, the day of the
        // allowance and the time up to which the server has counted.
        const auto reset = [&](Standins::Player& player) {
            const Standins::Player old = std::exchange(player, _model);
            player.id = old.id;
            player.allowance.day = old.allowance.day;
            // Keeps the bowl as full as in the pattern. If the pattern was counted until 1000 with
            // the bowl empty at 4600, and the player until 1500, then 500 is added and 5100 is
            // again 3600 ahead. This must come before countedUntil is overwritten on the next
            // line.
            player.bowl.emptyAt += old.countedUntil - player.countedUntil;
            player.countedUntil = old.countedUntil;
            // Comes last, because a setUp may reckon from countedUntil, as the one for Food does.
            chore.setUp(player);
        };
        server().editPlayer(reset, playerId());
        const bool isAtTitle = chore.start == SignedOut || chore.start == AtTitle;
        // The edit reaches only the server, so the game has to boot again to learn of it. Chores
        // that begin at the title boot as part of their script.
        if (!isAtTitle)
            restart();
        // Moving the last heartbeat back by a whole interval makes the next one due at once.
        if (chore.start == HeartbeatDue)
            PomuData::latestHeartBeatTime -= Const::IntervalForHeartbeat;
        findTreasureBox();
        // The account goes before the title scene loads, so the title already finds nobody signed
        // in.
        if (chore.start == SignedOut)
            Common::Account::Drop(Common::AccountType::NONE);
        if (isAtTitle) {
            Main::SceneChange("", Const::SCENE_TITLE);
            game().waitUntil([&] { return game().scene() == Const::SCENE_TITLE; }, "the title");
        }
        // Emptied at the very end, since the boots above would fill the cache again.
        if (chore.downloads)
            BundleCache::clear();
    }

    /// One portrait stands for all.
    Saboteur::Filter requestsOfChore() const {
        // Each call makes a new filter with its count of portraits at zero, so every try counts
        // afresh. A download chore counts only paths under /assets/, and other chores count
        // everything else, with just the first portrait among the icons.
        return [downloads = chore.downloads, portraits = 0](const std::string& path) mutable {
            if (path.starts_with("/icons/"))
                return !downloads && ++portraits == 1;
            return path.starts_with("/assets/") == downloads;
        };
    }

    // Compares what the game shows and holds with what the server holds, once the chore and any
    // repair are over.
    void expectAgreement() {
        const Ledger truth = ledger();
        // Waits in steps of 10 frames and leaves early as soon as the home screen has no flaws.
        // The check below then reports whatever remains after 900.
        for (int frame = 0; frame < kSettlingFrames && !Testing::idleFlaws(game()).empty(); frame += 10)
            game().run(10);
        EXPECT_THAT(Testing::idleFlaws(game()), testing::IsEmpty());
        EXPECT_EQ(truth.player.tutorialStep, Standins::kTutorialFinished);
        EXPECT_EQ(PomuData::domeId(), truth.player.dome.id);
        EXPECT_EQ(PomuData::MakeMyPropInfoDic().size(), truth.player.goods.size());
        const MotionSlots slots = PomuData::motionInfos();
        // A place is filled in the game exactly when the server's motion there is not zero.
        for (std::size_t position = 0; position < slots.size(); ++position)
            EXPECT_EQ(slots[position].has_value(), truth.player.dome.motions.at(position) != 0) << position;
        for (const auto& [id, creature] : PomuData::MakeMyCharaInfoDic())
            EXPECT_EQ(creature.isFav, id == truth.player.favourite);
        EXPECT_FALSE(PomuData::disableRestart) << "a long pause would no longer restart the game";
        EXPECT_EQ(Log::faultCount(), 0);
    }

    Standins::Player _model;
};

TEST_P(FailedRequests, LeaveTheGameUsableAndTruthful) {
    const std::vector<Mishap> mishaps = allMishaps();
    int tries = 0;
    // Makes one try and returns true only if the request was struck and nothing has failed so far.
    // A false therefore ends the thorough loop, both when a chore runs out of requests and at the
    // first failure.
    const auto attempt = [&](int number, const Mishap& mishap) {
        const std::string name = fmt::format("request {}, {}", number, mishap.name);
        SCOPED_TRACE(name);
        try {
            const bool hasStruck = tryWith(number, mishap);
            tries += hasStruck;
            return hasStruck && !HasFailure();
        } catch (const Drive::Failure& failure) {
            ADD_FAILURE() << failure.what();
            return false;
        }
    };
    int requests = 0;
    if (Testing::isThorough()) {
        // Fails request 1 in all ten ways, then request 2, and so on. For a chore with three
        // requests, the first mishap for request 4 strikes nothing, all_of stops, and the result
        // is 3 requests in 30 tries.
        while (std::ranges::all_of(mishaps, std::bind_front(attempt, requests + 1)))
            ++requests;
    } else {
        // Both parts of the && must hold for a sample to count, and samples of other chores are
        // not tried. TutorialDownloads has two samples, so it can reach 2.
        for (const auto& [name, sample] : kSamples)
            requests += name == chore.name && attempt(sample.first, mishapNamed(sample.second));
    }
    // Without this, a chore whose requests were never struck would pass without having tested
    // anything.
    EXPECT_GT(requests, 0);
    fmt::print("{}: {} requests failed in {} tries\n", chore.name, requests, tries);
}

INSTANTIATE_TEST_SUITE_P(EveryChore, FailedRequests, testing::ValuesIn(choresToTry()),
                         testing::PrintToStringParamName());

/// The manifest, the master data and the terms come once in a run, so each try is a run of its own.
class FailedStartUp : public Testing::Journey, public testing::WithParamInterface<std::tuple<int, Mishap>> {};

TEST_P(FailedStartUp, StillLeadsHome) {
    const auto& [number, mishap] = GetParam();
    Saboteur saboteur(server());
    // Every request counts here, whatever its path, because the boot itself is under test.
    saboteur.arm(number, mishap.fault, [](const std::string&) { return true; });
    // Its result is ignored, since the mishap may well stop this player. The second one has no
    // mishap to answer and must reach home from wherever the first was left.
    PatientPlayer(game(), {.answer = mishap.answer}).follow("press Start\nsee Terms of Service");
    PatientPlayer(game(), {}).goHome();
    // Proves that the boot made a request with that number, so the case did test a failure.
    EXPECT_NE(saboteur.victim(), "");
}

// Range leaves out its end, so the thorough form takes requests 1 to 3 with ten mishaps each, 30
// runs in all, and the short form only request 1 with one mishap.
INSTANTIATE_TEST_SUITE_P(EveryRequest, FailedStartUp,
                         testing::Combine(testing::Range(1, Testing::isThorough() ? 4 : 2),
                                          testing::ValuesIn(Testing::isThorough()
                                                                ? allMishaps()
                                                                : std::vector{
                                                                      mishapNamed("RefusedAndGivenUp")})));

} // namespace
