#pragma once

#include "data/player/records.h"

namespace Kavo::Pomu::App {

/// PomuData's lists for the screens. Each call builds anew from the store; a record that is not stored
/// gives no rows.
class ScreenLists {
public:
    static std::vector<FoodLogItemData> foodLogItemDataList();
    /// The friends who play.
    static std::vector<FriendListItemData> friendItemDataList();
    /// The friends who can be invited.
    static std::vector<FriendListItemData> InvitefriendItemDataList();
    static std::vector<PresentListItemData> presentBoxDataList();
    static std::vector<ChargeCandyListItemData> candyItemDataList();
    static std::vector<DomeIconsItemData> MakeDomeItemDataList();

    /// Also marks as new the creatures first met or grown fonder, and logs everyone's friendly points.
    static IdMap<MyCharaInfo> MakeMyCharaInfoDic();
    static IdMap<MyPropInfo> MakeMyPropInfoDic();

    static MotionSlots DetectMotionInfos(const std::vector<int>& motion_ids);
    static MotionSlots motionInfos();
    static MotionSlots friendMotionInfos();
};

} // namespace Kavo::Pomu::App
