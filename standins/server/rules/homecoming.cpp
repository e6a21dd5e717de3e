/*
 * Sets up a new player, leads them through the tutorial, and catches the world up at each boot.
 * Once the tutorial is finished, a boot lets friends refill the bowl, turns the fed time into
 * minutes, and plays those minutes on every occupied position. Visits are gathered in a tally, and
 * their candy is paid in one sum at the end. Before that, a boot restores or completes the
 * tutorial's current step instead. Either way, pending grade-ups are handed out last.
 */
#include "standins/server/rules/homecoming.h"

#include "standins/server/rules/book.h"
#include "standins/server/rules/dome.h"
#include "standins/server/rules/friends.h"
#include "standins/server/rules/rewards.h"

#include <algorithm>

namespace Standins::Rules {
namespace {

constexpr int kMinuteSeconds = 60;
constexpr int kMostFriendFeedings = 2;
constexpr int kMostFootprints = 7;

struct Tally {
    int visits = 0;
    int candy = 0;
};

/// Changes a position's motion to `next`, and books the visit of whoever is new in it.
void arrive(Turn turn, int& motion, int next, Tally& tally) {
    const Master& master = turn.master;
    // Refers to the table's entry for the old motion, so it must be taken before the motion
    // changes below.
    const std::vector<int>& before = master.motions.at(motion).visitors;
    const auto& [goodsId, visitors] = master.motions.at(next);
    const int exp = turn.player.goods.at(goodsId).exp;
    for (const int visitor : visitors) {
        if (std::ranges::count(before, visitor) > 0)
            continue;
        recordVisit(turn, visitor, goodsId);
        // Level 1 adds nothing. With 5 candy per level, goods at level 3 add 10 to the roll, and
        // goods at the top experience then multiply the whole sum.
        const int candy = turn.dice.between(master.visits.leastCandy, master.visits.mostCandy) +
                          (master.levelAt(exp) - 1) * master.visits.candyPerLevel;
        tally.candy += exp >= master.topExp() ? candy * master.visits.deluxeFactor : candy;
        ++tally.visits;
    }
    motion = next;
}

void letSomeoneArrive(Turn turn, int& motion, Tally& tally) {
    if (const auto arrivals = possibleArrivals(turn.player.dome, turn.master, motion); !arrivals.empty())
        arrive(turn, motion, turn.dice.oneOf(arrivals), tally);
}

void passMinute(Turn turn, Tally& tally) {
    const Tuning::Visits& visits = turn.master.visits;
    for (int& motion : turn.player.dome.motions) {
        if (motion == 0)
            continue;
        const auto& [goodsId, visitors] = turn.master.motions.at(motion);
        // One chance in stayMinutes each minute makes a stay last that many minutes on average.
        // All visitors to the goods leave together, and nobody new comes to them in the same
        // minute.
        if (!visitors.empty() && turn.dice.chance(1.0 / visits.stayMinutes))
            motion = turn.master.goods.at(goodsId).bareMotion;
        else if (turn.dice.chance(visitors.empty() ? visits.arrivalChance : visits.joinChance))
            letSomeoneArrive(turn, motion, tally);
    }
}

void leaveFootprints(Turn turn, int visits) {
    auto& footprints = turn.player.dome.footprints;
    // Old prints go only when there are new visits to show. Several prints may land on the same
    // spot, so fewer than the visits may be seen.
    footprints = {};
    for (int left = std::min(visits, kMostFootprints); left > 0; --left)
        footprints[turn.dice.between<std::size_t>(0, footprints.size() - 1)] =
            turn.dice.oneOf(turn.master.footprints);
}

/// Each time the bowl has run out since the last boot, a friend may have noticed.
void letFriendsFeed(Turn turn) {
    const Player& player = turn.player;
    for (int feeding = 0; player.onPlatform && feeding < kMostFriendFeedings; ++feeding) {
        const Moment ranOut = player.bowl.emptyAt;
        // Stops if the bowl was already empty at the last count, or still has food. After a
        // feeding, emptyAt is that of the new bowl, so the second round asks whether that one has
        // run out too.
        if (ranOut <= player.countedUntil || ranOut >= turn.now ||
            !turn.dice.chance(turn.master.social.feedChance))
            return;
        beFedByFriend(turn, turn.dice.between(ranOut, turn.now));
    }
}

/// The world moves only while there is food, so the last visitors wait for the player however long it takes.
int passTime(Turn turn) {
    Player& player = turn.player;
    // Must come before the count below, which moves countedUntil up to now; after that, no bowl
    // would seem to have run out since the last boot.
    letFriendsFeed(turn);
    countFedTime(player, turn.now);
    // Noted before the loop below uses up the fed seconds.
    const bool fed = player.fedSeconds >= kMinuteSeconds || turn.now < player.bowl.emptyAt;

    Tally tally;
    // Seconds short of a minute are kept for the next boot: 150 fed seconds make two minutes and
    // leave 30.
    for (; player.fedSeconds >= kMinuteSeconds; player.fedSeconds -= kMinuteSeconds)
        passMinute(turn, tally);
    // If there was food but the dome ended up empty, the positions are tried in turn until one
    // gets a visitor. The dome is checked again each time, so at most one is added.
    for (int& motion : player.dome.motions)
        if (fed && motion != 0 && visitorsOf(player.dome, turn.master).empty())
            letSomeoneArrive(turn, motion, tally);

    if (tally.visits > 0)
        leaveFootprints(turn, tally.visits);
    // Counts those still here at the end of the time away, not everyone who came by.
    for (const int visitor : visitorsOf(player.dome, turn.master))
        if (const auto entry = player.book.find(visitor); entry != player.book.end())
            ++entry->second.timesFound;
    return earnCandy(player, tally.candy);
}

void meetFirstVisitor(Turn turn) {
    Player& player = turn.player;
    const Master& master = turn.master;
    auto& motions = player.dome.motions;
    // Uses the first goods that the player has placed, or else puts the starting goods on the
    // first position.
    const auto placed = std::ranges::find_if(motions, [](int id) { return id != 0; });
    int& motion =
        placed != motions.end() ? *placed : motions.front() = master.goods.at(master.start.goods).bareMotion;

    Tally tally;
    // Looks for the motion in which the starting visitor is alone. If these goods have none,
    // nobody comes, but the bonus and the step still follow. The visit's own candy isn't paid; the
    // first bonus takes its place.
    for (const int next : possibleArrivals(player.dome, master, motion))
        if (master.motions.at(next).visitors == std::vector{master.start.visitor}) {
            arrive(turn, motion, next, tally);
            player.book.at(master.start.visitor).timesFound = 1;
        }
    leaveFootprints(turn, tally.visits);
    earnCandy(player, master.start.firstBonus);

    if (player.onPlatform)
        beFedByFriend(turn, turn.now);
    else if (player.bowl.emptyAt <= turn.now)
        fillBowl(turn, player.bowl.foodId, turn.now);
    player.tutorialStep = kTutorialVisited;
}

/// The client resumes the tutorial from the last step that it reported, so whatever it did after that step
/// is undone for it to do again. Time stands still.
int resumeTutorial(Turn turn) {
    Player& player = turn.player;
    if (player.tutorialStep < kTutorialFed)
        player.bowl.emptyAt = 0;
    if (player.tutorialStep < kTutorialPlaced)
        player.dome.motions = {};
    // The meeting moves the step on to kTutorialVisited, so a later boot doesn't repeat it or its
    // bonus.
    if (player.tutorialStep == kTutorialPlaced)
        meetFirstVisitor(turn);
    // Drops the time spent in the tutorial, so that the first ordinary boot counts from here.
    player.countedUntil = turn.now;
    player.fedSeconds = 0;
    // Only a bonus popup leads on from this step, so each boot shows it. It was paid once.
    return player.tutorialStep == kTutorialVisited ? turn.master.start.firstBonus : 0;
}

/// The cut-scene shows each creature once, so goods whose fans are all taken wait for the next boot.
std::vector<GradeUp> takeGradeUps(Turn turn) {
    std::vector<GradeUp> gradeUps;
    for (auto& [goodsId, owned] : turn.player.goods) {
        if (!owned.gradeUpPending)
            continue;
        int fan = 0;
        for (const auto& [id, creature] : turn.master.creatures)
            if (std::ranges::count(creature.likes, goodsId) > 0 &&
                std::ranges::count(gradeUps, id, &GradeUp::creatureId) == 0 &&
                (fan == 0 || turn.player.book.contains(id)))
                fan = id;
        if (fan != 0) {
            gradeUps.push_back({goodsId, fan});
            owned.gradeUpPending = false;
        }
    }
    return gradeUps;
}

} // namespace

void welcome(Turn turn) {
    Player& player = turn.player;
    const Tuning::Start& start = turn.master.start;
    player.freeCandy = start.candy;
    player.dome.id = start.dome;
    player.domes = {start.dome};
    player.goods[start.goods] = {};
    player.bowl.foodId = turn.master.foods.front();
    // Without this, the time before the player signed up could count as fed.
    player.countedUntil = turn.now;
    beginDay(turn);
    sendPresent(turn, kJewelId, start.jewels, PresentNote::Welcome);
}

void reachTutorialStep(Player& player, int step) {
    require(step >= 0 && step <= kTutorialFinished, Refusal::Malformed);
    player.tutorialStep = std::max(player.tutorialStep, step);
}

Homecoming comeHome(Turn turn) {
    const int candy = turn.player.tutorialStep < kTutorialFinished ? resumeTutorial(turn) : passTime(turn);
    const auto& levels = turn.master.visits.bonusLevelsAt;
    // Counts the thresholds that the candy has reached, so they must be in ascending order: with
    // 1, 50 and 200, 50 candy gives level 2 and none gives 0.
    return {candy, static_cast<int>(std::ranges::upper_bound(levels, candy) - levels.begin()),
            takeGradeUps(turn)};
}

} // namespace Standins::Rules
