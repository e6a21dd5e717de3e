#pragma once

#include "signin/kit/auth_valid_listener.h"
#include "signin/kit/enums.h"
#include "signin/kit/login_info.h"
#include "signin/kit/message.h"
#include "signin/kit/user.h"

namespace KXCoreLite {

// Results reach these on the main thread, in a later frame. What the kit did not give is empty.
using RetryLoginDelegate = Engine::Callback<void()>;
using LoginResultDelegate = Engine::Callback<void(KXCLoginState, Copy<UserAuth>, Copy<Error>)>;
using GetUserProfileDelegate = Engine::Callback<void(bool isSuccess, Copy<UserProfile>, Copy<Error>)>;
using GetUsersDelegate = Engine::Callback<void(bool isSuccess, int offset, int limit, int total,
                                               Copy<UserProfileList>, Copy<Error>)>;
using SendMessageDelegate = Engine::Callback<void(bool isSuccess, Copy<Error>)>;
using IsAuthValidDeleagate = Engine::Callback<void(bool isValid, Copy<Error>)>;

/// The kit's one API object, always borrowed: a result still arrives after this has gone. Main thread only.
/// A failure that the kit reports during a call throws KitFailure.
class KXCoreLiteAPI {
public:
    static constexpr const char* version = "KXCoreLite v2.5.0-v2.5-v2.5.0-v2.5.0";

    static inline RetryLoginDelegate OnRetryLogin;
    static inline LoginResultDelegate OnLoginResult;

    explicit KXCoreLiteAPI(void* handle) : _handle(handle) {}
    void Dispose() { _handle = nullptr; }

    /// Starts the delivery of results, connects the two login events and calls `initialize`.
    KXCInitState init(const std::string& appId, KXCLogLevel logLevel, KXCPhase phase,
                      int timeoutInterval) const;
    KXCInitState initialize(const std::string& appId, KXCLogLevel logLevel, KXCPhase phase,
                            int timeoutInterval) const;

    /// The outcome comes through `OnLoginResult`.
    void login(const LoginInfo& info) const { Kit::checked<"KXCoreLiteAPI_login">(_handle, info.handle()); }
    void deleteAuthInfo() const { Kit::call<"KXCoreLiteAPI_deleteAuthInfo">(_handle); }
    void enableCrashReport() const { Kit::call<"KXCoreLiteAPI_enableCrashReport">(_handle); }
    void pause() const { Kit::call<"KXCoreLiteAPI_pause">(_handle); }
    void resume() const { Kit::call<"KXCoreLiteAPI_resume">(_handle); }
    Text getApplicationId() const {
        return Kit::take(Kit::call<"KXCoreLiteAPI_getApplicationId", char*>(_handle));
    }

    void isAuthValid(IsAuthValidDeleagate callback) const;
    void isAuthValid(const IsAuthValidListener& listener) const;
    void sendMessage(const StringList& userIdArray, const Message& message,
                     SendMessageDelegate callback) const;
    void getUserProfile(GetUserProfileDelegate callback) const;
    void getUserFriends(int offset, int limit, GetUsersDelegate callback) const;
    void getGameFriends(int offset, int limit, GetUsersDelegate callback) const;
    void getNonGameFriends(GetUsersDelegate callback) const;
    void getProfiles(const StringList& userIdList, GetUsersDelegate callback) const;

private:
    void* _handle;
};

/// Both getters give none when the kit has no API object, or when there is no kit.
class KXCoreLiteAPIFactory {
public:
    static std::optional<KXCoreLiteAPI> createInstance();
    static std::optional<KXCoreLiteAPI> getInstance();
    static void destroyInstance() { Kit::call<"KXCoreLiteAPIFactory_destroyInstance">(); }
};

} // namespace KXCoreLite
