#pragma once

#include "standins/server/rules/turn.h"

/// A player's beginning, the tutorial, and what happens while the player is away.
namespace Standins::Rules {

struct GradeUp {
    int goodsId = 0;
    /// Shows the goods off in the cut-scene.
    int creatureId = 0;
};

/// What a boot has to tell beyond the player's state.
struct Homecoming {
    /// Already added to the player's candy.
    int bonusCandy = 0;
    /// 1 to 3, or 0 without candy.
    int bonusLevel = 0;
    std::vector<GradeUp> gradeUps;
};

/// Gives a player who has just signed up the first dome, goods and presents.
void welcome(Turn turn);
/// The tutorial never goes back.
void reachTutorialStep(Player& player, int step);
/// Moves the world on to now.
Homecoming comeHome(Turn turn);

} // namespace Standins::Rules
