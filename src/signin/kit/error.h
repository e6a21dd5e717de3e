#pragma once

#include "signin/kit/proxy.h"

namespace KXCoreLite {

class Error : public Proxy<"delete_Error"> {
public:
    enum ErrorCode : std::int32_t {
        EC_NONE = 0,
        EC_INTERNAL_ERROR = 1,
        EC_INVALID_INPUT_PARAM = 2,
        EC_LOGIN_CANCEL = 12,
        EC_LOGIN_PROFILE_ERROR = 13,
        EC_LOGIN_WEB_AUTH_FAIL = 17,
        EC_EXPIRED_ACCESS_TOKEN = 21,
        EC_NOT_EXIST_ACCESS_TOKEN = 22,
        EC_CHANNEL_API_FAIL = 31,
        EC_PLATFORM_MISSING_CONFIGURATION = 41,
        EC_PLATFORM_AUTHORIZATION_AGENT_NOT_AVAILABLE = 42,
        EC_PLATFORM_INTERNAL_INCONSISTENCY = 43,
        EC_PLATFORM_INVALID_SERVER_RESPONSE = 44,
        EC_PLATFORM_AUTHORIZATION_FAILED = 46,
        EC_UNKNOWN = -1,
    };

    using Proxy::Proxy;
    Error() : Proxy(Kit::call<"new_Error__SWIG_0", void*>(), kOwned) {}
    Error(const Error& rhs) : Proxy(Kit::checked<"new_Error__SWIG_1", void*>(rhs.handle()), kOwned) {}

    ErrorCode getCode() const { return ErrorCode{Kit::call<"Error_getCode", std::int32_t>(handle())}; }
    void setCode(int code) { Kit::call<"Error_setCode">(handle(), code); }
    Text getMessage() const { return Kit::peek(Kit::call<"Error_getMessage", const char*>(handle())); }
    void setMessage(const Text& message) { Kit::checked<"Error_setMessage">(handle(), message); }
};

} // namespace KXCoreLite
