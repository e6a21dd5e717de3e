#pragma once

#include "signin/kit/proxy.h"

namespace KXCoreLite {

class User : public Proxy<"delete_User"> {
public:
    using Proxy::Proxy;
    User() : Proxy(Kit::call<"new_User__SWIG_0", void*>(), kOwned) {}
    User(const User& rhs) : Proxy(Kit::checked<"new_User__SWIG_1", void*>(rhs.handle()), kOwned) {}

    User CopyData(const User& rhs) {
        return {Kit::checked<"User_CopyData", void*>(handle(), rhs.handle()), kBorrowed};
    }

    Text getUserId() const { return Kit::take(Kit::call<"User_getUserId", char*>(handle())); }
    void setUserId(const Text& value) { Kit::checked<"User_setUserId">(handle(), value); }
    Text getDisplayName() const { return Kit::take(Kit::call<"User_getDisplayName", char*>(handle())); }
    void setDisplayName(const Text& value) { Kit::checked<"User_setDisplayName">(handle(), value); }
    Text getPictureUrl() const { return Kit::take(Kit::call<"User_getPictureUrl", char*>(handle())); }
    void setPictureUrl(const Text& value) { Kit::checked<"User_setPictureUrl">(handle(), value); }
};

/// The profile has an address of its own; its User part is always borrowed from it.
class UserProfile : public User {
public:
    UserProfile(void* handle, bool ownsHandle)
        : User(Kit::call<"UserProfile_SWIGUpcast", void*>(handle), kBorrowed), _profile(handle, ownsHandle) {}
    UserProfile() : UserProfile(Kit::call<"new_UserProfile__SWIG_0", void*>(), kOwned) {}
    UserProfile(const UserProfile& rhs)
        : UserProfile(Kit::checked<"new_UserProfile__SWIG_1", void*>(getCPtr(&rhs)), kOwned) {}

    static void* getCPtr(const UserProfile* profile) {
        return profile ? profile->_profile.handle() : nullptr;
    }

    void Dispose() override {
        _profile.Dispose();
        User::Dispose();
    }

    UserProfile CopyData(const UserProfile& rhs) {
        return {Kit::checked<"UserProfile_CopyData", void*>(getCPtr(this), getCPtr(&rhs)), kBorrowed};
    }

    Text getStatusMessage() const {
        return Kit::take(Kit::call<"UserProfile_getStatusMessage", char*>(getCPtr(this)));
    }
    void setStatusMessage(const Text& value) {
        Kit::checked<"UserProfile_setStatusMessage">(getCPtr(this), value);
    }

private:
    Proxy<"delete_UserProfile"> _profile;
};

class UserProfileList : public Proxy<"delete_UserProfileList"> {
public:
    using Proxy::Proxy;
    UserProfileList(const UserProfileList& rhs)
        : Proxy(Kit::checked<"new_UserProfileList__SWIG_1", void*>(rhs.handle()), kOwned) {}

    int Count() const { return Kit::call<"UserProfileList_size", int>(handle()); }
    UserProfile Get(int index) const {
        return {Kit::checked<"UserProfileList_getitem", void*>(handle(), index), kBorrowed};
    }
};

/// The result of a platform login. The profile it hands out is borrowed.
class UserAuth : public Proxy<"delete_UserAuth"> {
public:
    using Proxy::Proxy;
    UserAuth() : Proxy(Kit::call<"new_UserAuth__SWIG_0", void*>(), kOwned) {}
    UserAuth(const UserAuth& rhs)
        : Proxy(Kit::checked<"new_UserAuth__SWIG_1", void*>(rhs.handle()), kOwned) {}
    UserAuth(const Text& accessToken, const UserProfile& profile)
        : Proxy(Kit::checked<"new_UserAuth__SWIG_2", void*>(accessToken, UserProfile::getCPtr(&profile)),
                kOwned) {}

    Text getAccessToken() const {
        return Kit::peek(Kit::call<"UserAuth_getAccessToken", const char*>(handle()));
    }
    void setAccessToken(const Text& token) { Kit::checked<"UserAuth_setAccessToken">(handle(), token); }

    UserProfile getUserProfile() const {
        return {Kit::call<"UserAuth_getUserProfile", void*>(handle()), kBorrowed};
    }
    UserProfile userProfile() const {
        return {Kit::call<"UserAuth_userProfile", void*>(handle()), kBorrowed};
    }
    void setUserProfile(const UserProfile& profile) {
        Kit::checked<"UserAuth_setUserProfile">(handle(), UserProfile::getCPtr(&profile));
    }
};

} // namespace KXCoreLite
