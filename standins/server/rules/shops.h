#pragma once

#include "standins/server/rules/turn.h"

#include <optional>

/// The lottery, the two shops and the reward videos.
namespace Standins::Rules {

constexpr int kCandyVideo = 1;
constexpr int kTreasureVideo = 2;

struct Prize {
    /// A goods id, or `kCandyId`.
    int assetId = 0;
    bool isNew = false;
    int previousExp = 0;
    int exp = 0;
};

/// New goods join the player's; those already owned gain experience, and turn deluxe at the top.
Prize winGoods(Turn turn, int goodsId);
Prize buyDraw(Turn turn, int lineupId);

void buyCandy(Turn turn, int lineupId);
void buyDome(Turn turn, int lineupId);

/// Only the latest token is good, and only once.
void beginVideo(Player& player, int type, std::string token);
Prize finishVideo(Turn turn, int type, const std::string& token);

} // namespace Standins::Rules
