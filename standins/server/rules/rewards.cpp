/*
 * Keeps the player's candy and jewels within their caps, and runs the present box and the daily
 * allowances. Candy is held as free and paid amounts, which share one cap. Rewards sent as
 * presents wait in the box until collected, whereas earnCandy pays at once and drops what doesn't
 * fit.
 */
#include "standins/server/rules/rewards.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace Standins::Rules {
namespace {

std::int64_t localDay(Moment moment) {
    constexpr int kDaySeconds = 24 * 60 * 60;
    // Adds the offset from UTC before dividing, so days change at local midnight: at two hours
    // ahead, 23:00 UTC already belongs to the next day.
    return (moment + fmt::localtime(moment).tm_gmtoff) / kDaySeconds;
}

/// Takes the present's contents if there is room for all of them.
bool unwrap(Player& player, const Present& present) {
    const bool jewels = present.assetId == kJewelId;
    const int room = jewels ? kMostJewels - player.jewels : kMostCandy - candyOf(player);
    if (present.count > room)
        return false;
    (jewels ? player.jewels : player.freeCandy) += present.count;
    return true;
}

} // namespace

int candyOf(const Player& player) {
    return player.freeCandy + player.paidCandy;
}

int earnCandy(Player& player, int amount) {
    const int earned = std::min(amount, kMostCandy - candyOf(player));
    player.freeCandy += earned;
    return earned;
}

void spendCandy(Player& player, int price) {
    require(price <= candyOf(player), Refusal::TooLittleCandy);
    // With 20 free and 50 paid candy, a price of 30 takes all 20 free and 10 paid.
    const int free = std::min(price, player.freeCandy);
    player.freeCandy -= free;
    player.paidCandy -= price - free;
}

void sendPresent(Turn turn, int assetId, int count, PresentNote note) {
    std::vector<Present>& box = turn.player.presents;
    box.insert(box.begin(), {++turn.player.lastPresentId, assetId, count, static_cast<int>(note), turn.now});
}

void collectPresent(Player& player, int id) {
    const auto present = std::ranges::find(player.presents, id, &Present::id);
    require(present != player.presents.end(), Refusal::NoSuchPresent);
    require(unwrap(player, *present), Refusal::PocketsFull);
    player.presents.erase(present);
}

void collectAllPresents(Player& player) {
    // Goes on past a present that doesn't fit, so a smaller one behind it can still be taken.
    std::erase_if(player.presents, [&](const Present& present) { return unwrap(player, present); });
}

void beginDay(Turn turn) {
    const Tuning::Daily& daily = turn.master.daily;
    const std::int64_t today = localDay(turn.now);
    const std::int64_t lastDay = turn.player.allowance.day;
    // A clock set back gives no second helping, as the last day stays the later one.
    if (today <= lastDay)
        return;
    // Replaces what was left of yesterday's allowances; they don't add up.
    turn.player.allowance = {today, daily.candyVideos, daily.treasureVideos, daily.postRewards};
    // The very first day has the welcome present instead.
    if (lastDay != 0) {
        sendPresent(turn, kJewelId, daily.jewels, PresentNote::DailyJewels);
        sendPresent(turn, kCandyId, daily.candy, PresentNote::DailyCandy);
    }
}

bool rewardPost(Turn turn) {
    require(turn.player.onPlatform, Refusal::NotOnPlatform);
    if (turn.player.allowance.postRewards <= 0)
        return false;
    --turn.player.allowance.postRewards;
    sendPresent(turn, kCandyId, turn.master.daily.postCandy, PresentNote::Post);
    return true;
}

} // namespace Standins::Rules
