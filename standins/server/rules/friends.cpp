/*
 * Makes up the sample friends from their index and handles what passes between them and the
 * player. Profiles, domes and bowls are computed afresh on each call, and the player's record
 * holds just the feedings and invitations. An id from a client first goes through friendIndex,
 * whose result the other functions take as a valid index.
 */
#include "standins/server/rules/friends.h"

#include "standins/server/rules/dome.h"
#include "standins/server/rules/rewards.h"

#include <fmt/format.h>

namespace Standins::Rules {
namespace {

constexpr std::size_t kFoodLogLength = 20;
constexpr int kHourSeconds = 60 * 60;

/// The table's ids, round and round.
template <typename Table>
int nthId(const Table& table, int n) {
    // Needs a table with entries and an n that isn't negative; with 5 entries, n = 7 gives the
    // entry at offset 2.
    return std::next(table.begin(), n % std::ssize(table))->first;
}

void requirePlaying(Turn turn, int index) {
    require(turn.master.friends[index].playing, Refusal::NoSuchFriend);
}

/// When the food that the player gave them runs out.
Moment giftEndsAt(Turn turn, int index) {
    const auto fed = turn.player.friendsFedAt.find(index);
    return fed == turn.player.friendsFedAt.end() ? 0 : fed->second + turn.master.bowlSeconds();
}

} // namespace

FriendProfile friendProfile(const Master& master, int index) {
    const auto& [name, playing] = master.friends.at(index);
    // Shifts each further dozen by 5, so that the picks don't simply repeat every 12 friends:
    // index 11 stays 11, while 12 becomes 17.
    const int shuffled = index + index / 12 * 5;
    FriendProfile profile{fmt::format("friend{:02}", index), name, playing,
                          nthId(master.creatures, shuffled * 5 + 1)};
    if (playing) {
        profile.foodId = master.foods[shuffled % master.foods.size()];
        // Friends 4, 9, 14 and so on have no favourite.
        const bool undecided = index % 5 == 4;
        profile.favourite = undecided ? -1 : nthId(master.creatures, shuffled + 2);
    }
    return profile;
}

int friendIndex(Turn turn, const std::string& id) {
    require(turn.player.onPlatform, Refusal::NotOnPlatform);
    for (int index = 0; index < std::ssize(turn.master.friends); ++index)
        if (friendProfile(turn.master, index).id == id)
            return index;
    throw Refusal::NoSuchFriend;
}

Dome friendDome(Turn turn, int index) {
    requirePlaying(turn, index);
    const Master& master = turn.master;
    // Seeded by the index alone, so the dome gets the same goods on every call.
    Dice taste(index);
    // The seed differs for each pair of hour and friend: with 10 friends, friend 3 in hour 7 gets
    // 7 * 10 + 3 = 73.
    Dice hour(turn.now / kHourSeconds * master.friends.size() + index);

    std::vector<int> unplaced;
    for (const auto& [id, goods] : master.goods)
        unplaced.push_back(goods.bareMotion);

    // The first friend's dome is not the one that the player starts with.
    Dome dome{nthId(master.domePositions, index + 1)};
    const int count = master.domePositions.at(dome.id) - taste.between(0, 1);
    for (int position = 0; position < count && !unplaced.empty(); ++position) {
        int& motion = dome.motions[position];
        motion = taste.oneOf(unplaced);
        // Has to happen before visitors arrive, while the motion is still the bare one that the
        // list holds.
        std::erase(unplaced, motion);
        // Two rolls, so up to two visitors for each goods. The first position is certain of its
        // first one if anybody can come.
        for (const double chance : {position == 0 ? 1.0 : 0.85, 0.4})
            if (const auto arrivals = possibleArrivals(dome, master, motion);
                !arrivals.empty() && hour.chance(chance))
                motion = hour.oneOf(arrivals);
    }
    return dome;
}

Bowl friendBowl(Turn turn, int index) {
    // Left to themselves, friends keep their bowls between a tenth and a half full.
    const Moment ownFood = turn.master.bowlSeconds() * (1 + (index + 2) % 5) / 10;
    return {friendProfile(turn.master, index).foodId, std::max(turn.now + ownFood, giftEndsAt(turn, index))};
}

bool canFeedFriend(Turn turn, int index) {
    // Looks at the player's gift and not at the friend's own food. Without a gift the end is 0,
    // which lies far in the past, so feeding is allowed.
    return giftEndsAt(turn, index) - turn.now <= turn.master.bowlSeconds() / 2;
}

void feedFriend(Turn turn, int index) {
    requirePlaying(turn, index);
    require(canFeedFriend(turn, index), Refusal::BowlFull);
    turn.player.friendsFedAt[index] = turn.now;
}

void beFedByFriend(Turn turn, Moment at) {
    std::vector<int> playing;
    for (int index = 0; index < std::ssize(turn.master.friends); ++index)
        if (turn.master.friends[index].playing)
            playing.push_back(index);
    if (playing.empty())
        return;
    const int index = turn.dice.oneOf(playing);
    fillBowl(turn, friendProfile(turn.master, index).foodId, at);

    std::vector<Feeding>& log = turn.player.foodLog;
    log.insert(log.begin(), {index, at});
    // The newest entry is in front, so this drops the oldest. The minimum keeps a short log from
    // being padded with blank entries.
    log.resize(std::min(log.size(), kFoodLogLength));
}

bool canInvite(const Player& player, const Master& master, int index) {
    return !master.friends[index].playing && !player.invited.contains(index);
}

void beginInvitation(Turn turn, int index) {
    require(canInvite(turn.player, turn.master, index), Refusal::NotInvitable);
    turn.player.inviting.insert(index);
}

void finishInvitation(Turn turn, int index) {
    // Erasing is both the check and the change: an invitation that was not begun, or is already
    // finished, has nothing to erase and pays nothing.
    require(turn.player.inviting.erase(index) == 1, Refusal::NotInvitable);
    turn.player.invited.insert(index);
    earnCandy(turn.player, turn.master.social.inviteCandy);
}

} // namespace Standins::Rules
