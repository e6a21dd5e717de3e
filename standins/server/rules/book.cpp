/*
 * Keeps the player's book of creatures. recordVisit creates and feeds the entries; renaming and
 * marking a favourite refuse a creature without one. The remaining functions derive what the
 * client sees from the stored visits and points.
 */
#include "standins/server/rules/book.h"

#include <algorithm>

namespace Standins::Rules {

void recordVisit(Turn turn, int creatureId, int goodsId) {
    const Acquaintance stranger{turn.master.creatures.at(creatureId).name};
    // An existing entry is left as it is, so a name given by the player survives later visits.
    Acquaintance& entry = turn.player.book.try_emplace(creatureId, stranger).first->second;
    entry.friendlyPoints += turn.master.visits.friendlyPoints;
    ++entry.visits[goodsId];
}

void rename(Turn turn, int creatureId, const std::string& name) {
    require(turn.player.book.contains(creatureId), Refusal::CreatureNotMet);
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "é" is two bytes but
    // counts once.
    const auto characters =
        std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    const bool printable = std::ranges::all_of(name, [](unsigned char byte) { return byte >= ' '; });
    require(characters > 0 && characters <= turn.master.longestName && printable, Refusal::BadName);
    turn.player.book[creatureId].name = name;
}

void toggleFavourite(Player& player, int creatureId) {
    require(player.book.contains(creatureId), Refusal::CreatureNotMet);
    player.favourite = player.favourite == creatureId ? -1 : creatureId;
}

int visitCount(const Acquaintance& entry) {
    int count = 0;
    for (const auto& [goods, visits] : entry.visits)
        count += visits;
    return count;
}

// On a tie the lowest goods id wins: visits {3:2, 7:5, 9:5} give 7.
int favouriteGoods(const Acquaintance& entry) {
    const auto most =
        std::ranges::max_element(entry.visits, {}, [](const auto& pair) { return pair.second; });
    return most == entry.visits.end() ? 0 : most->first;
}

// Bit n stands for slot n: if slots 0 and 2 were visited, the result is 5.
int revealedGoods(const Acquaintance& entry, const Master::Creature& creature) {
    int bits = 0;
    for (std::size_t slot = 0; slot < creature.likes.size(); ++slot)
        if (entry.visits.contains(creature.likes[slot]))
            bits |= 1 << slot;
    return bits;
}

int unlockedTexts(const Acquaintance& entry, const Master& master) {
    const auto& thresholds = master.visits.profileTextsAt;
    // Counts the thresholds reached, which must ascend: with 10, 20 and 30, 20 points give 2.
    return static_cast<int>(std::ranges::upper_bound(thresholds, entry.friendlyPoints) - thresholds.begin());
}

} // namespace Standins::Rules
