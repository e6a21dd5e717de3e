#pragma once

#include "standins/server/call.h"
#include "standins/server/rules/homecoming.h"
#include "standins/server/rules/shops.h"

/// The player's state in the shapes that the client stores: mostly objects of parallel lists.
namespace Standins::Records {

Json candy(const Player& player);
Json jewels(const Player& player);
Json videosLeft(const Player& player);
Json dome(const Dome& dome, const Master& master, const std::vector<Rules::GradeUp>& gradeUps = {});
Json ownFood(Turn turn);
Json friendFood(Turn turn, int index);
Json foodLog(const Call& call, const Player& player);
Json goods(Turn turn);
Json book(Turn turn);
Json presents(const Player& player);
Json prize(const Rules::Prize& prize, const Master& master);

Json candyLineup(const Master& master);
Json lotteryLineup(const Master& master);
Json domeLineup(Turn turn);

/// One page of the friends, or without `page` all of them.
Json friends(const Call& call, const Player& player, std::optional<int> page);

} // namespace Standins::Records
