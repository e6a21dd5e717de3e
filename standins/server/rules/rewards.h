#pragma once

#include "standins/server/rules/turn.h"

/// Candy, jewels, presents and what each day brings.
namespace Standins::Rules {

constexpr int kMostCandy = 99'999'999;
constexpr int kMostJewels = 9'999;

/// Rows of the message table.
enum class PresentNote { Welcome = 502001, DailyCandy, DailyJewels, Post };

int candyOf(const Player& player);
/// Returns how much of it there was room for.
int earnCandy(Player& player, int amount);
/// Free candy goes first.
void spendCandy(Player& player, int price);

void sendPresent(Turn turn, int assetId, int count, PresentNote note);
void collectPresent(Player& player, int id);
/// What would pass a cap stays in the box.
void collectAllPresents(Player& player);

/// On the first call of a local calendar day, renews the allowances and sends the daily presents.
void beginDay(Turn turn);

/// Returns whether the post earned a present.
bool rewardPost(Turn turn);

} // namespace Standins::Rules
