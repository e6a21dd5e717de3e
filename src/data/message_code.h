#pragma once

namespace Kavo::Pomu::App {

/// Rows of the message table that the code names. Any other row is `MessageCode{id}`.
enum class MessageCode : int {
    SUCCESS = 0,
    NETWORK_ERROR_SERVER = 101001,
    NETWORK_ERROR_VESK = 101002,
    PERMISSION_CAMERA_IOS = 301001,
    PERMISSION_CAMERA_ANDROID = 301002,
    PERMISSION_ALBUM_IOS = 301003,
    PERMISSION_ALBUM_ANDROID = 301004,
    AD_TREASURE_GACHA = 601002,
    POST_TIMELINE = 705001,
    POST_TWITTER = 802008,
    EXIT_ALERT = 803001,
    GUEST_LOGIN_ALERT1 = 901001,
    GUEST_LOGIN_ALERT2 = 901002,
    GUEST_LOGIN_ALERT3 = 901003,
    GUEST_LOGIN_ALERT4 = 901004,
    VESK_LOGIN_ALERT1 = 902001,
    NOTICE_CACHE_CLEAR = 903001,
    SIGN_IN_DATA_LOCKED = 905001,
    EC_LOGIN_WEB_AUTH_FAIL = 2000022,
    FORCE_UPDATE = 5000000,
};

/// What the client must do about a server's "status_code": its millions digit.
enum class ErrorCode : int {
    ERROR_TO_RELOAD = 1,
    ERROR_TO_NONE_ACTION = 2,
    ERROR_TO_FORCE_TITLE = 3,
    ERROR_TO_TITLE = 4,
    ERROR_TO_UPDATE = 5,
};

} // namespace Kavo::Pomu::App
