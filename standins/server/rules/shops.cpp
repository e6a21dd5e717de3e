/*
 * Sells draws, candy packs and domes, and pays out for watched videos. Each purchase checks its
 * offer and the player's means before it changes anything. Draws, whether bought or won through a
 * video, end in winGoods, which decides between new goods and experience for goods already owned.
 */
#include "standins/server/rules/shops.h"

#include "standins/server/rules/rewards.h"

#include <algorithm>

namespace Standins::Rules {
namespace {

template <typename Offer>
const Offer& onSale(const std::vector<Offer>& offers, int lineupId) {
    const auto offer = std::ranges::find(offers, lineupId, &Offer::lineupId);
    require(offer != offers.end(), Refusal::NotOnSale);
    return *offer;
}

Prize draw(Turn turn) {
    std::vector<int> capsules;
    // Puts each id in as often as its weight, so a plain even pick is weighted: weights 3 and 1
    // give 75% and 25%.
    for (const auto& [id, goods] : turn.master.goods)
        capsules.insert(capsules.end(), goods.lotteryWeight, id);
    return winGoods(turn, turn.dice.oneOf(capsules));
}

// Returns the counter itself, so that a caller can lower it in place.
int& videosLeft(Player& player, int type) {
    require(type == kCandyVideo || type == kTreasureVideo, Refusal::Malformed);
    return type == kCandyVideo ? player.allowance.candyVideos : player.allowance.treasureVideos;
}

} // namespace

Prize winGoods(Turn turn, int goodsId) {
    const auto [entry, isNew] = turn.player.goods.try_emplace(goodsId);
    OwnedGoods& owned = entry->second;
    const int previous = owned.exp;
    const int top = turn.master.topExp();
    if (!isNew && previous < top) {
        owned.exp = std::min(previous + turn.master.lottery.duplicateExp, top);
        // Set just once, on reaching the top: with 90 experience, 20 for a duplicate and a top of
        // 100, it stops at 100, and later duplicates skip this block.
        owned.gradeUpPending = owned.exp == top;
    }
    return {goodsId, isNew, previous, owned.exp};
}

Prize buyDraw(Turn turn, int lineupId) {
    require(lineupId == turn.master.lottery.lineupId, Refusal::NotOnSale);
    spendCandy(turn.player, turn.master.lottery.price);
    return draw(turn);
}

void buyCandy(Turn turn, int lineupId) {
    Player& player = turn.player;
    const Tuning::CandyPack& pack = onSale(turn.master.candyPacks, lineupId);
    require(pack.price <= player.jewels, Refusal::TooFewJewels);
    // Bought candy is refused whole when it doesn't fit, rather than cut down to the cap.
    require(pack.candy + pack.bonus <= kMostCandy - candyOf(player), Refusal::PocketsFull);
    player.jewels -= pack.price;
    player.paidCandy += pack.candy;
    player.freeCandy += pack.bonus;
}

void buyDome(Turn turn, int lineupId) {
    const Tuning::DomeOffer& offer = onSale(turn.master.domeOffers, lineupId);
    require(!turn.player.domes.contains(offer.dome), Refusal::DomeOwned);
    spendCandy(turn.player, offer.price);
    turn.player.domes.insert(offer.dome);
}

void beginVideo(Player& player, int type, std::string token) {
    require(videosLeft(player, type) > 0, Refusal::NoVideosLeft);
    // Replaces any earlier ticket. The allowance isn't used up until the video is finished.
    player.video = {std::move(token), type};
}

Prize finishVideo(Turn turn, int type, const std::string& token) {
    Player& player = turn.player;
    const Tuning::Daily& daily = turn.master.daily;
    require(!token.empty() && player.video == VideoTicket{token, type}, Refusal::VideoToken);
    // Clearing the ticket makes a second call with the same token fail.
    player.video = {};
    --videosLeft(player, type);
    if (type == kTreasureVideo && turn.dice.chance(daily.treasureGoodsChance))
        return draw(turn);
    earnCandy(player, type == kCandyVideo ? daily.videoCandy : daily.treasureCandy);
    return {kCandyId};
}

} // namespace Standins::Rules
