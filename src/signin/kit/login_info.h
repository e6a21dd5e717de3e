#pragma once

#include "signin/kit/proxy.h"

namespace KXCoreLite {

/// Which kind of login the kit is asked for.
class LoginInfo : public Proxy<"delete_LoginInfo"> {
public:
    enum LoginType : std::int32_t { KXCVeskLogin = 0, KXCGuestLogin = 1 };

    using Proxy::Proxy;
    LoginInfo() : Proxy(Kit::call<"new_LoginInfo__SWIG_0", void*>(), kOwned) {}
    LoginInfo(LoginType type, const Text& loginID)
        : Proxy(Kit::checked<"new_LoginInfo__SWIG_1", void*>(type, loginID), kOwned) {}

    static LoginInfo buildLoginInfo(LoginType type, const Text& loginID) {
        return {Kit::checked<"LoginInfo_buildLoginInfo", void*>(type, loginID), kOwned};
    }
    static LoginInfo buildGuestLoginInfo(const Text& loginID) {
        return {Kit::checked<"LoginInfo_buildGuestLoginInfo", void*>(loginID), kOwned};
    }
    static LoginInfo buildVeskLoginInfo() {
        return {Kit::call<"LoginInfo_buildVeskLoginInfo", void*>(), kOwned};
    }

    void setGuestLogin(const Text& loginID) { Kit::checked<"LoginInfo_setGuestLogin">(handle(), loginID); }
    LoginType getLoginType() const {
        return LoginType{Kit::call<"LoginInfo_getLoginType", std::int32_t>(handle())};
    }
};

} // namespace KXCoreLite
