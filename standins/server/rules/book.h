#pragma once

#include "standins/server/rules/turn.h"

/// What the player knows of the creatures.
namespace Standins::Rules {

void recordVisit(Turn turn, int creatureId, int goodsId);
void rename(Turn turn, int creatureId, const std::string& name);
/// Choosing the favourite again leaves the player without one.
void toggleFavourite(Player& player, int creatureId);

int visitCount(const Acquaintance& entry);
/// The goods that it has come for most often.
int favouriteGoods(const Acquaintance& entry);
/// Bit n is set once it has been seen with its nth liked goods.
int revealedGoods(const Acquaintance& entry, const Master::Creature& creature);
int unlockedTexts(const Acquaintance& entry, const Master& master);

} // namespace Standins::Rules
