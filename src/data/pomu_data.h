#pragma once

#include "data/master/master_data.h"
#include "data/player/player_state.h"
#include "data/player/screen_lists.h"
#include "engine/core/files.h"

namespace Kavo::Pomu::App {

/// The game's data: the master tables, the player's state, the lists built from them, and a routine for
/// each server call. A call offers a retry for as long as it fails, carries out what an error code asks
/// for, and stores an answer whole or not at all. After awaiting one, look at `isApiError`.
class PomuData : public MasterData, public PlayerState, public ScreenLists {
    using Routine = Engine::Routine;
    using Text = std::optional<std::string>; ///< None is not sent.

public:
    /// The last call was given up, or the server refused it.
    static inline bool isApiError = false;
    /// The last answer that refused a call.
    static inline Record _errorResponseData;

    /// Does what a server's error code asks for: a notice, the way back to the title, or the update.
    static Routine DoError(int appCode, std::string errTitle, std::string errMsg);

    // The session.
    /// Fetches the player's whole state.
    static Routine CallBootApi();
    static Routine CallHeartBeatAPI();
    /// Tries a development server's sample endpoint.
    static Routine CallSampleApi();
    static Routine CallTutorialAPI(int state);

    // The dome.
    /// Position -1 takes the goods away.
    static Routine CallSetGoodsApi(int prop_id, int pos_id);
    static Routine CallFoodChageApi();
    /// Stores nothing: the caller sets `domeId`.
    static Routine CallDomeUpdateApi(int asset_id);
    static Routine CallCharaFavoliteEdit(int ch_id);
    static Routine CallCharaNameEdit(int ch_id, const Text& ch_name);

    // Shops.
    static Routine CallShopApi(int lineup_id);
    static Routine CallGachaApi();
    static Routine CallGachaBuyApi(int lineup_id);
    static Routine CallDomeBuyApi(int lineup_id);
    /// Called before a reward video with an empty token, and after it with `AdToken`.
    static Routine CallShowAd(int status, int type, const Text& token);

    // Friends and presents.
    /// Page 0 starts the list afresh; a later one is appended.
    static Routine CallFriendsList(int page_num);
    static Routine CallFriendInvite(const Text& friend_id);
    static Routine CallFriendInviteDone(const Text& friend_id);
    static Routine CallFriendHomeApi(const Text& friend_id);
    static Routine CallFriendFoodChageApi(const Text& friend_id);
    static Routine CallPresentBoxesDataList();
    /// -1 receives them all.
    static Routine CallReceivePresentBox(int id);

    // The timeline.
    /// Uploads a PNG to the platform and stores `timelineOBSOID`. It shows no popup and offers no retry.
    static Routine CallVeskOBSApi(std::string fileName, Engine::Bytes bytes);
    static Routine CallTimeLinePhotoApi(const Text& oid);
    static Routine CallTimeLineGachaApi(int prop_id);

    // Accounts.
    /// These two call back only on success.
    static Routine
    CallAccountGuestSignup(const std::string& uuid, const std::string& ctime,
                           Engine::Callback<void(std::string auth_sign, std::string access_token)> cb);
    static Routine CallAccountGuestLogin(const std::string& uuid, const std::string& ctime,
                                         const std::string& auth_sign,
                                         Engine::Callback<void(std::string access_token)> cb);
    /// Calls back whether the server accepted the login, once it has given an answer.
    static Routine CallAccountVeskLogin(const Text& access_token, Engine::Callback<void(bool)> cb);
    /// Calls back after every attempt.
    static Routine CallAccountTakeover(const Text& access_token, const Text& guest_access_token,
                                       Engine::Callback<void(bool)> cb);
};

} // namespace Kavo::Pomu::App
