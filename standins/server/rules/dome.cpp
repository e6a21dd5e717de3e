/*
 * Works out how full the bowl is, how long there has been food, and who can visit which goods. An
 * entry in the dome's motions stands for goods together with the visitors on them, and 0 marks an
 * empty position, so an arrival is a change to another motion of the same goods. Refilling the
 * bowl first banks the fed time, which the passing of time later spends.
 */
#include "standins/server/rules/dome.h"

#include <algorithm>

namespace Standins::Rules {
namespace {

/// Someone already in the book hurries over to new goods. Strangers, and the rewards of a visit, wait for
/// the next boot: only its answer can tell the client of them.
void callAcquaintance(Turn turn, int& motion) {
    std::vector<int> arrivals = possibleArrivals(turn.player.dome, turn.master, motion);
    std::erase_if(arrivals, [&](int id) {
        const std::vector<int>& visitors = turn.master.motions.at(id).visitors;
        return visitors.size() != 1 || !turn.player.book.contains(visitors.front());
    });
    if (!arrivals.empty())
        motion = turn.dice.oneOf(arrivals);
}

} // namespace

int foodLeft(const Bowl& bowl, const Master& master, Moment now) {
    const Moment whole = master.bowlSeconds();
    const Moment left = std::clamp<Moment>(bowl.emptyAt - now, 0, whole);
    // Rounds up, so that 0 means an empty bowl: with 3600 seconds to a bowl and 1 left, (100 +
    // 3599) / 3600 gives 1.
    return static_cast<int>((left * kFullBowl + whole - 1) / whole);
}

void countFedTime(Player& player, Moment until) {
    // The difference is negative when the bowl ran out before the last count, hence the floor of
    // 0.
    player.fedSeconds += std::max<Moment>(0, std::min(until, player.bowl.emptyAt) - player.countedUntil);
    player.countedUntil = std::max(player.countedUntil, until);
}

void fillBowl(Turn turn, int foodId, Moment at) {
    // Must come before the new bowl replaces emptyAt, or the hungry time between the two bowls
    // would count as fed.
    countFedTime(turn.player, at);
    turn.player.bowl = {foodId, at + turn.master.bowlSeconds()};
}

std::set<int> visitorsOf(const Dome& dome, const Master& master) {
    std::set<int> visitors;
    for (const int id : dome.motions)
        if (id != 0)
            for (const int visitor : master.motions.at(id).visitors)
                visitors.insert(visitor);
    return visitors;
}

std::vector<int> possibleArrivals(const Dome& dome, const Master& master, int motionId) {
    const Master::Motion& current = master.motions.at(motionId);
    const std::set<int> present = visitorsOf(dome, master);
    const auto isHere = [&](int id) { return std::ranges::count(current.visitors, id) > 0; };
    const auto isOut = [&](int id) { return !present.contains(id); };

    std::vector<int> arrivals;
    // From a motion with visitor 3, one with 3 and 5 qualifies if 5 is nowhere in the dome. The
    // motion passed in must itself be in the dome, or its own visitors would count as out.
    for (const auto& [id, next] : master.motions)
        if (next.goods == current.goods && next.visitors.size() == current.visitors.size() + 1 &&
            std::ranges::count_if(next.visitors, isHere) == std::ssize(current.visitors) &&
            std::ranges::any_of(next.visitors, isOut))
            arrivals.push_back(id);
    return arrivals;
}

void placeGoods(Turn turn, int goodsId, int position) {
    Dome& dome = turn.player.dome;
    require(turn.player.goods.contains(goodsId), Refusal::GoodsNotOwned);
    require(position >= kPutAway && position < turn.master.domePositions.at(dome.id),
            Refusal::NoSuchPosition);

    // Clears the goods' old position, so that moving them doesn't leave them in two places.
    for (int& motion : dome.motions)
        if (motion != 0 && turn.master.motions.at(motion).goods == goodsId)
            motion = 0;
    if (position == kPutAway)
        return;
    dome.motions[position] = turn.master.goods.at(goodsId).bareMotion;
    if (turn.now < turn.player.bowl.emptyAt)
        callAcquaintance(turn, dome.motions[position]);
}

void moveToDome(Turn turn, int domeId) {
    Dome& dome = turn.player.dome;
    require(turn.player.domes.contains(domeId), Refusal::DomeNotOwned);
    dome.id = domeId;
    std::fill(dome.motions.begin() + turn.master.domePositions.at(domeId), dome.motions.end(), 0);
}

} // namespace Standins::Rules
