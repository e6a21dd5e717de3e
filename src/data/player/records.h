#pragma once

#include "data/master/id_map.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
}

// What PomuData builds for the screens from the parallel lists of the server's answers.

namespace Kavo::Pomu::App {

struct FoodLogItemData {
    std::string userId;
    std::string name;
    std::string iconUrl;
    std::string timeStr;
    int colorNo = 0;
};

struct FriendListItemData {
    std::string userId;
    std::string name;
    std::string iconUrl;
    int favorite = 0; ///< A creature id; -1 for none.
    int foodAssetId = 0;
    int isPlayer = 0;
    int hasReward = 0;
};

struct PresentListItemData {
    int id = 0;
    int assetId = 0;
    int assetCount = 0;
    int messageId = 0;
    std::string time;
};

struct ChargeCandyListItemData {
    int lineupId = 0;
    int assetId = 0;
    int price = 0; ///< In jewels.
    int candyNum = 0;
    int candyBonusNum = 0;
    bool isSale = false;
};

struct DomeIconsItemData {
    int domeId = 0;
    int lineupId = 0;
    std::string name;
    bool isSelected = false;
    std::shared_ptr<Engine::Sprite> sprIcon; ///< Set by the dome shop.
    int price = 0;
    bool isPossession = false;
    bool isSale = false;
};

/// What stands on one goods position.
struct MotionIdInfo {
    int propId = 0;
    int propMotionId = 0;
    int charaId01 = 0;
    int charaMotionId01 = 0;
    int charaId02 = 0;
    int charaMotionId02 = 0;
};

/// One entry for each goods position; none where the position is empty.
using MotionSlots = std::vector<std::optional<MotionIdInfo>>;

struct MyCharaInfo {
    int charaId = 0;
    std::string name;
    int friendlyPt = 0;
    std::string skillName;
    std::string skillCnt;
    int descLv = 0; ///< How many of the three profile texts are unlocked.
    int visitedCnt = 0;
    int stayCnt = 0;
    int favPropId = 0;
    bool isFav = false;
    std::array<int, 9> havePropIds{}; ///< The goods it has been seen with; 0 for those not yet seen.
    int maxPropCnt = 0;
};

struct MyPropInfo {
    int propId = 0;
    bool isDeluxed = false;
    int level = 0;
    int exp = 0;
    int selectedPos = -1; ///< -1 when not placed.
};

struct MyDomeInfo {
    int domeId = 0;
    int lineupId = 0;
    bool isSelected = false;
};

/// Icons by id, shared between the store and the loader that is still filling it.
using SpriteTable = std::shared_ptr<IdMap<std::shared_ptr<Engine::Sprite>>>;

} // namespace Kavo::Pomu::App
