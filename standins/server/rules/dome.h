#pragma once

#include "standins/server/rules/turn.h"

/// The bowl, the goods positions and who is on them.
namespace Standins::Rules {

constexpr int kFullBowl = 100;
constexpr int kPutAway = -1;

/// From 0 to `kFullBowl`.
int foodLeft(const Bowl& bowl, const Master& master, Moment now);
/// Adds the time up to `until` in which there was food to `Player::fedSeconds`.
void countFedTime(Player& player, Moment until);
void fillBowl(Turn turn, int foodId, Moment at);

std::set<int> visitorsOf(const Dome& dome, const Master& master);
/// The motions that would add visitors to those of `motionId`. No creature can be in two places.
std::vector<int> possibleArrivals(const Dome& dome, const Master& master, int motionId);

/// Moves the goods to `position`, displacing what stood there, or puts them away.
void placeGoods(Turn turn, int goodsId, int position);
/// Goods on positions that the new dome lacks are put away.
void moveToDome(Turn turn, int domeId);

} // namespace Standins::Rules
