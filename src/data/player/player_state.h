#pragma once

#include "common/store/data.h"
#include "common/utils/extension_dictionary.h"
#include "data/master/tables.h"
#include "data/player/records.h"

namespace Kavo::Pomu::App {

using Kavo::Common::Utils::Record;

/// PomuData's view of the player: the server's last answers as they lie in the store, and a few flags of
/// the client's own. Before the boot call numbers are 0, records are empty, and the master rows and the
/// setters that change a record throw.
class PlayerState {
    using Data = Kavo::Common::Data;

public:
    /// The record stored under `key`, shared with the store.
    static Record record(const char* key) { return Data::OptGet<Record>(key, nullptr); }

    // Candy ("gold"), jewels ("gem") and the visitors' bonus.
    static int goldPay() { return number("Gold", "gold1"); }
    static int goldFree() { return number("Gold", "gold2"); }
    static int gold() { return goldFree() + goldPay(); }
    static int gemPay() { return number("Gem", "gem1"); }
    static int gemFree() { return number("Gem", "gem2"); }
    static int gem() { return gemPay() + gemFree(); }
    static int bonusGold() { return number("Bonus", "plus_gold"); }
    static int bonusLevel() { return number("Bonus", "plus_level"); }
    static void ClearBonus() { setNumber("Bonus", "plus_gold", 0); }

    // The tutorial.
    static bool isTutorial() { return number("Tutorial", "is_tutorial") == 1; }
    static int tutorialNum() { return number("Tutorial", "tutorial_num"); }
    static void setTutorialNum(int step) { setNumber("Tutorial", "tutorial_num", step); }
    /// Replaces the stored record with that of a finished tutorial.
    static void finishTutorial();

    // The dome.
    static Record dome() { return record("Dome"); }
    static Record friendDome() { return record("FriendDome"); }
    static int domeId() { return number("Dome", "dome_id"); }
    /// Goods on positions that the new dome lacks are put away, as the server does.
    static void setDomeId(int id);
    static const DomeMst::Param& domeParam();
    static const DomeMst::Param& friendDomeParam();
    static const BgMst::Param& bgParam();
    /// The 8 goods positions and the 15 footprint positions, a little above the ground.
    static std::vector<Engine::Vec3> domePosTbl();
    static std::vector<Engine::Vec3> friendDomePosTbl();
    static std::vector<Engine::Vec3> footprintPosTbl();
    static std::vector<int> footprint();
    /// A copy of the lists "asset_ids" and "chara_ids" of the goods that have turned deluxe.
    static Record propGradeUp();
    static bool isPropGradeUp();
    /// False forgets the grade-ups; true does nothing.
    static void setIsPropGradeUp(bool value);

    // Food.
    static Record food() { return record("Food"); }
    static const FoodMst::Param& foodDat();
    static const FoodMst::Param& friendFoodDat();
    static int foodAmt() { return number("Food", "asset_count"); }
    static void setFoodAmt(int amount) { setNumber("Food", "asset_count", amount); }
    static int friendFoodAmt() { return number("FriendFood", "asset_count"); }
    static void setFriendFoodAmt(int amount) { setNumber("FriendFood", "asset_count", amount); }
    static bool foodChargeEnable() { return number("Food", "charge_enable") == 1; }
    static void setFoodChargeEnable(bool on) { setNumber("Food", "charge_enable", on ? 1 : 0); }
    static bool friendFoodChargeEnable() { return number("FriendFood", "charge_enable") == 1; }
    static void setFriendFoodChargeEnable(bool on) { setNumber("FriendFood", "charge_enable", on ? 1 : 0); }
    /// The box that shows in a friend's dome is offered through the player's own food record.
    static bool friendHasTreasureBox() { return number("Food", "ad_flag") == 1; }

    // Friends and presents.
    static std::optional<FriendListItemData> currentFriendInfo();
    static void setCurrentFriendInfo(FriendListItemData info) {
        Data::SetStatic("FriendInfo", std::move(info));
    }
    static int inviteCandyNum() { return number("Reward", "asset_count"); }
    static bool friendAdditionalLoadEnable() { return Data::GetInt("Friend_load_enable") == 1; }
    static int friendNextLoadPage() { return Data::GetInt("Next_load_num"); }
    static bool newPresentBoxFlag() { return Data::GetInt("newPresentBox") == 1; }
    static void setNewPresentBoxFlag(bool on) { Data::SetStatic("newPresentBox", on ? 1 : 0); }

    // Shops, the lottery and the reward video.
    static Record domeLineup() { return record("DomeLineup"); }
    static Record gachaLineup() { return record("GachaLineup"); }
    static Record gachaResult() { return record("GachaResult"); }
    static Record propDelux() { return record("PropDelux"); }
    static int AdCandyLimit() { return Data::GetInt("AdLimitCandy"); }
    static int AdGachaLimit() { return Data::GetInt("AdLimitGacha"); }
    static std::optional<std::string> AdToken() { return Data::GetStr("Ad_token"); }
    static constexpr int osType() { return 2; }

    // The timeline and the support site.
    static int timelineRewardCount() { return number("Timeline", "reward_count"); }
    static int timelineLimitCount() { return number("Timeline", "limit_count"); }
    static std::optional<std::string> timelineOBSOID() { return Data::GetStr("VeskOBSOID"); }
    static std::optional<std::string> orvikAPIKey() { return Data::GetStr("OrvikAPIKey"); }

    // What one scene tells the next.
    static bool isGoodsPutMode() { return Data::OptGet("IsGoodsPutMode", false); }
    static void setIsGoodsPutMode(bool on) { Data::SetStatic("IsGoodsPutMode", on); }
    static bool isGachaRetry() { return Data::OptGet("IsGachaRetry", false); }
    static void setIsGachaRetry(bool on) { Data::SetStatic("IsGachaRetry", on); }
    static bool isAdGacha() { return Data::OptGet("isAdGacha", false); }
    static void setIsAdGacha(bool on) { Data::SetStatic("isAdGacha", on); }
    static bool isResume() { return Data::OptGet("IsResume", false); }
    static void setIsResume(bool on) { Data::SetStatic("IsResume", on); }

    // Icons; empty until set.
    static SpriteTable propSprDic() { return Data::OptGet<SpriteTable>("PropSpriteDic", nullptr); }
    static void setPropSprDic(SpriteTable table) { Data::SetStatic("PropSpriteDic", std::move(table)); }
    static SpriteTable charaSprDic() { return Data::OptGet<SpriteTable>("CharaSpriteDic", nullptr); }
    static void setCharaSprDic(SpriteTable table) { Data::SetStatic("CharaSpriteDic", std::move(table)); }

    // Kept in the preferences.
    static constexpr const char* kUserIdPref = "userID"; ///< The last booted player's id, as text.
    static bool isFirstTimeVeskLogin();
    static void setIsFirstTimeVeskLogin(bool value);
    static bool isAgreeTermsOfService();
    static void setIsAgreeTermsOfService(bool value);

    /// While set, a long pause does not restart the game through the title.
    static inline bool disableRestart = false;
    /// The treasure box has been offered in this run.
    static inline bool isCheckedAd = false;
    /// Real seconds since start-up.
    static inline double latestHeartBeatTime = 0;

private:
    static int number(const char* key, const char* field);
    static void setNumber(const char* key, const char* field, int value);
};

} // namespace Kavo::Pomu::App
