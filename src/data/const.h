/*
 * Gathers the constants that are fixed at build time and the values that `Configure` takes from
 * the settings. The constexpr members can be used at any time, while the `static inline` strings
 * are empty until `Configure` has run. All members are static, so the whole program shares one set
 * and no object is needed. `ServerCall` joins `url` to a path when it is built, so a changed `url`
 * affects the calls made afterwards.
 */
#pragma once

#include "engine/core/math.h"

#include <array>
#include <string>

namespace Kavo::Pomu::App {

// Declared by name only, which is enough for a reference parameter and spares users of the
// constants the settings header.
struct Settings;

/// The application's fixed values, and the addresses and identifiers that come from its settings.
struct Const {
    using Text = const char*;

    /// Fills every member that is not constexpr, gives the connector its keys and makes the HTTP client trust
    /// `ca_file`. Call once, before the first scene.
    static void Configure(const Settings& settings);

    // The game server: a call's address is `url` followed by its path.
    static inline std::string url;
    /// The debug build's server picker chooses among these; entries that the settings leave out are
    /// `api_url`.
    static inline std::array<std::string, 4> URL_LIST;
    static inline int url_index = 0;
    // These four are references into the list, not copies, so they show the addresses that
    // `Configure` writes later. The list must keep at least four entries for them.
    static inline const std::string& BASE_URL = URL_LIST[0];
    static inline const std::string& BASE_URL_2 = URL_LIST[1];
    static inline const std::string& STAGING_URL_1 = URL_LIST[2];
    static inline const std::string& STAGING_URL_2 = URL_LIST[3];
    // A whole address, not a path: `CallSampleApi` passes it as `address` in place of `url` and a
    // path.
    static inline std::string SAMPLE_API_URL;

    // The paths start with "/" because `Configure` strips that character from the end of `url`. A
    // new path must do the same, or it would run into the host name.
    static constexpr Text AUTH_TOKEN_API = "/auth";
    static constexpr Text DUMMY_LOGIN_URL = "/account/create/tester/";
    static constexpr Text ACCOUNT_GUEST_SIGNUP_URL = "/account/create/guest/";
    static constexpr Text ACCOUNT_GUEST_LOGIN_URL = "/account/login/guest/";
    static constexpr Text ACCOUNT_VESK_LOGIN_URL = "/account/login/";
    static constexpr Text ACCOUNT_TAKEOVER_URL = "/account/takeover/";
    static constexpr Text BOOT_URL = "/boot/";
    static constexpr Text FOOD_CHARGE_API = "/food/initialize/";
    static constexpr Text GOODS_SET_API = "/prop/set/";
    static constexpr Text CHARA_NAME_EDIT_API = "/chara/name/";
    static constexpr Text CHARA_FAVORITE_EDIT_API = "/chara/favorite/";
    static constexpr Text FRIEND_LIST_API = "/friend/";
    static constexpr Text FRIEND_HOME_API = "/friend/dome/";
    static constexpr Text FRIEND_INVITE_API = "/friend/invite/";
    static constexpr Text FRIEND_INVITE_DONE_API = "/friend/invite/done/";
    static constexpr Text FRIEND_FOOD_CHARGE_API = "/food/friend/";
    static constexpr Text SHOP_BUY_API = "/shop/buy/";
    static constexpr Text SHOP_GACHA_API = "/shop/gacha/";
    static constexpr Text SHOP_GACHA_BUY_API = "/shop/buy/gacha/";
    static constexpr Text SHOP_DOME_BUY_API = "/shop/buy/dome/";
    static constexpr Text DOME_UPDATE_API = "/dome/update/";
    static constexpr Text PRESENT_LIST_API = "/present/";
    static constexpr Text PRESENT_RECEIVE_API = "/present/get/";
    // Takes no id, unlike `PRESENT_RECEIVE_API`; `CallReceivePresentBox` chooses between the two.
    static constexpr Text PRESENT_RECEIVE_ALL_API = "/present/get/all/";
    static constexpr Text AD_API = "/admob/";
    static constexpr Text TUTORIAL_API = "/tutorial/";
    static constexpr Text HEART_BEAT_API = "/heartbeat/";
    static constexpr Text TIMELINE_API = "/vesk/timeline/";
    // A member name in the server's answer, not a path like those above. The value 0 there means
    // success.
    static constexpr Text API_KEY_STATUS_CODE = "status_code";
    static constexpr Text API_KEY_STATUS_MESSAGE = "status_message";
    // The error dispatcher groups codes by the million, so this is the last code of category 1:
    // 1999999 / 1000000 gives 1, and 2000000 is the first of category 2. The two limits have to
    // change together.
    static constexpr int API_ERROR_STATUS_CODE_MAX = 1999999; ///< The highest code that offers a retry.

    // Web pages and other addresses.
    static inline std::string ORVIK_SERVER; ///< The support site, ending in "/".
    static inline std::string PAGE_HELP;    ///< {0} stands for the user id, {1} for the support-site key.
    static inline std::string PAGE_NOTICE;
    static inline std::string PAGE_FAQ;
    static inline std::string PAGE_TERMS_OF_SERVICE;
    static inline std::string KAVO_S3_SERVER; ///< The maker's pages, without a final "/".
    static inline std::string PAGE_CREDIT;
    static inline std::string PAGE_HOWTO;
    static inline std::string PAGE_EVENT;
    static inline std::string PAGE_LIST;
    static inline std::string ASSET_BUNDLE_BASE_URL; ///< Ends in "/".
    // Target of the picture upload in `CallVeskOBSApi`, which sends its request without `perform`.
    static inline std::string OBS_UPLOAD_URL;
    // These three are empty when the settings name none.
    static inline std::string TWITTER_URL;
    // This address and `AD_POPUP_URL` are copied from the settings unchanged, while the one above
    // gets a path and a hashtag added.
    static inline std::string BANNER_URL;
    static inline std::string AD_POPUP_URL;
    // A page packed into the Android application, so it needs neither the network nor a setting.
    static constexpr Text INFOMATION_URL = "file:///android_asset/html_info/info_index.html";
    // This header and the three below go out with each picture upload. This one carries the
    // upload's parameters as base64 of a JSON object.
    static constexpr Text HEADER_VESK_X_OBS_PARAM = "X-Obs-Params";
    static constexpr Text HEADER_VESK_X_VESKGAME_APPID = "X-Veskgame-AppId";
    static constexpr Text HEADER_VESK_X_VESKGAME_TOKEN_TYPE = "X-Veskgame-TokenType";
    static constexpr Text HEADER_VESK_X_VESKGAME_USER_TOKEN = "X-Veskgame-UserToken";

    // Scenes, bundles and objects.
    static constexpr Text SCENE_TITLE = "Title";
    static constexpr Text SCENE_VIEWER = "Viewer";
    static constexpr Text ASSET_BUNDLE_HOME = "scene_home";
    static constexpr Text SCENE_HOME = "Home";
    static constexpr Text ASSET_BUNDLE_FRIEND_HOME = "scene_friend_home";
    static constexpr Text SCENE_FRIEND_HOME = "FriendHome";
    static constexpr Text ASSET_BUNDLE_GOODS_TUHAN = "scene_goods_tuhan";
    static constexpr Text SCENE_GOODS_TUHAN = "GoodsTuhan";
    static constexpr Text SCENE_GOODS_TREASURE = "GoodsTreasure";
    static constexpr Text DATA_MST_ASSET_BUNDLE_NAME = "datamst";
    static constexpr Text DATA_MST_ASSET_PATH = "DataMst";
    static constexpr Text DOME_COMMON = "dm_common";
    static constexpr Text FOOD_PREFAB_PATH = "Esa01";
    static constexpr Text GOODS_POSITION_PREFAB_PATH = "GoodsIchi01";
    static constexpr Text TREASURE_PREFAB_NAME = "treasure_box_clone";
    static constexpr Text HOME_MENU_STARTING = "HomeMenuStarting";

    // Engine layers and masks.
    static constexpr int LAYER_BG_NO = 8;
    // The members ending in `_NO` are layer numbers, not masks. A number has to be shifted, as
    // below, before it can be used as a mask.
    static constexpr int LAYER_GAME_NO = 12;
    static constexpr int LAYER_DOME_NO = 13;
    static constexpr int LAYER_CHARA_NO = 14;
    static constexpr int LAYER_PROP_NO = 15;
    static constexpr int LAYER_PROP_POS_ANCHOR_NO = 16;
    static constexpr int LAYER_CHARA_EX_TOP_NO = 19;
    // A mask has the bit of its layer set: 1 << 13 is 8192. Layer numbers must stay below 32,
    // since shifting a 32-bit int by more is undefined.
    static constexpr int LAYER_MASK_DOME = 1 << LAYER_DOME_NO;
    // `<<` binds tighter than `|`, so no parentheses are needed: 1 << 14 is 16384, 1 << 15 is
    // 32768, and together they make 49152.
    static constexpr int LAYER_MASK_CHARA_PROP = 1 << LAYER_CHARA_NO | 1 << LAYER_PROP_NO;
    static constexpr int LAYER_MASK_EX_TOP_CHARA = 1 << LAYER_CHARA_EX_TOP_NO;

    // Game values.
    static constexpr int ASSET_CANDY = 400000001;
    static constexpr int ASSET_JEWEL = 500000001;
    static constexpr int ASSET_BG001 = 200010001;
    static constexpr int ASSET_BG002 = 200020001;
    static constexpr int ASSET_BG003 = 200030001;
    // Unlike the plain numbers around them, these two are const but not constexpr, so they cannot
    // be used in constant expressions.
    static inline const Engine::Vec3 GOODS_ICHI_POS_OFS{0, 2, 0};
    static inline const Engine::Vec3 GOODS_SELECT_PRE_POSITION{0, 2, 0};
    static constexpr int NOTICE_FEW_FOOD_NUM = 30;
    static constexpr int ITEM_MAX_LV = 30;
    static constexpr int PREF_ON = 1;
    static constexpr int PREF_OFF = 0;
    static constexpr int ALBUM_LIMIT_EVERY_CHARACTER = 12;
    static constexpr int ALBUM_THUMB_W = 64;
    static constexpr int AD_STATUS_BEFORE = 0;
    // Only this status makes `CallShowAd` look for gold or a prize in the answer; with any other
    // it stores just the token and the remaining limit.
    static constexpr int AD_STATUS_AFTER = 1;
    // Chooses the limit that `CallShowAd` updates: this type writes "AdLimitCandy", any other
    // "AdLimitGacha".
    static constexpr int AD_TYPE_CANDY = 1;
    static constexpr int AD_TYPE_GACHA = 2;
    static constexpr int TREASURE_PERCENTAGE = 1;
    // Sent as "timeline_type". A photo post goes with an "oid" field and a lottery post with
    // "prop_id", so type and field must match.
    static constexpr int TIMELINE_TEMPLATE_PHOTO = 1;
    static constexpr int TIMELINE_TEMPLATE_GACHA = 2;
    // The tutorial steps are not consecutive: 5, 6 and 8 have no name here, so adding 1 to a step
    // need not give another named one. `CallTutorialAPI` sends the number as it is.
    static constexpr int TUTORIAL_MOVIE_END = 1;
    static constexpr int TUTORIAL_TAP_BEFORE_FOOD = 2;
    static constexpr int TUTORIAL_TAP_FOOD = 3;
    static constexpr int TUTORIAL_END_FOOD = 4;
    static constexpr int TUTORIAL_RESTART = 7;
    static constexpr int TUTORIAL_FINISH = 9;
    // 300 seconds are five minutes.
    static constexpr float IntervalForHeartbeat = 300; ///< Seconds of real time.
    static constexpr float RestartPauseTime = 60;      ///< A pause this long restarts through the title.

    // The application.
    static inline std::string GameTitle;
    static constexpr Text APP_VERSION = "0.01";
    // Sent in the application id header of each picture upload.
    static constexpr Text VESK_APP_ID = "NLTZHT";
    static constexpr float DISPLAY_RESOLUTION_H = 900;
    static constexpr int FRAME_RATE = 60;
    static constexpr int SAVE_FRAME_RATE = 30;
    static constexpr int DUMMY_USER_ID = 4;
    static constexpr int MAIN_BGM_NO = 0;
    static constexpr int TUHAN_BGM_NO1 = 1;
    static constexpr int TUHAN_BGM_NO2 = 2;

    // Outside clients.
    static inline std::string PUB_KEY;
    // Like the other strings of this group, copied from the settings without a check or a default.
    static inline std::string PUSH_APP_ID;
    static inline std::string TREASURE_AD_UNIT_ID;
    static inline std::string CANDY_AD_UNIT_ID;
    static inline std::string VIDEO_GAME_ID;
    static inline std::string VIDEO_MEDIA_ID;
    static inline std::string AD_SDK_KEY;
    static inline std::string ATTRIBUTION_ADVERTISER_ID;
    static inline std::string ATTRIBUTION_CONVERSION_KEY;
    // The event names are the same under all settings, so they are constexpr, unlike the
    // identifiers above.
    static constexpr Text ATTRIBUTION_EVENT_REGISTRATION = "registration";
    static constexpr Text ATTRIBUTION_EVENT_TUTORIAL_END = "tutorial_end";
};

} // namespace Kavo::Pomu::App
