#include "signin/kit/enums.h"

namespace KXCoreLite {

std::string nameOf(KXCInitState state) {
    switch (state) {
    case KXCInitStateSuccess: return "KXCInitStateSuccess";
    case KXCInitStateFail: return "KXCInitStateFail";
    case KXCInitStateUnknown: return "KXCInitStateUnknown";
    }
    return std::to_string(state);
}

std::string nameOf(KXCLoginState state) {
    switch (state) {
    case KXCLoginStateSuccess: return "KXCLoginStateSuccess";
    case KXCLoginstateFail: return "KXCLoginstateFail";
    case KXCLoginStateCancel: return "KXCLoginStateCancel";
    }
    return std::to_string(state);
}

std::string nameOf(KXCLogLevel level) {
    switch (level) {
    case KXCLogLevelDebug: return "KXCLogLevelDebug";
    case KXCLogLevelInfo: return "KXCLogLevelInfo";
    case KXCLogLevelError: return "KXCLogLevelError";
    case KXCLogLevelNone: return "KXCLogLevelNone";
    }
    return std::to_string(level);
}

std::string nameOf(Error::ErrorCode code) {
    using enum Error::ErrorCode;
    switch (code) {
    case EC_NONE: return "EC_NONE";
    case EC_INTERNAL_ERROR: return "EC_INTERNAL_ERROR";
    case EC_INVALID_INPUT_PARAM: return "EC_INVALID_INPUT_PARAM";
    case EC_LOGIN_CANCEL: return "EC_LOGIN_CANCEL";
    case EC_LOGIN_PROFILE_ERROR: return "EC_LOGIN_PROFILE_ERROR";
    case EC_LOGIN_WEB_AUTH_FAIL: return "EC_LOGIN_WEB_AUTH_FAIL";
    case EC_EXPIRED_ACCESS_TOKEN: return "EC_EXPIRED_ACCESS_TOKEN";
    case EC_NOT_EXIST_ACCESS_TOKEN: return "EC_NOT_EXIST_ACCESS_TOKEN";
    case EC_CHANNEL_API_FAIL: return "EC_CHANNEL_API_FAIL";
    case EC_PLATFORM_MISSING_CONFIGURATION: return "EC_PLATFORM_MISSING_CONFIGURATION";
    case EC_PLATFORM_AUTHORIZATION_AGENT_NOT_AVAILABLE:
        return "EC_PLATFORM_AUTHORIZATION_AGENT_NOT_AVAILABLE";
    case EC_PLATFORM_INTERNAL_INCONSISTENCY: return "EC_PLATFORM_INTERNAL_INCONSISTENCY";
    case EC_PLATFORM_INVALID_SERVER_RESPONSE: return "EC_PLATFORM_INVALID_SERVER_RESPONSE";
    case EC_PLATFORM_AUTHORIZATION_FAILED: return "EC_PLATFORM_AUTHORIZATION_FAILED";
    case EC_UNKNOWN: return "EC_UNKNOWN";
    }
    return std::to_string(code);
}

} // namespace KXCoreLite
