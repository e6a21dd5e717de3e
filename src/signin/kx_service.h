#pragma once

#include "data/const.h"
#include "engine/core/files.h"
#include "engine/routine/routine.h"
#include "signin/kit/api.h"

namespace Kavo::Pomu::App::Common {

/// A failure of the login kit.
class KXServiceException : public std::runtime_error {
public:
    using ErrorCode = KXCoreLite::Error::ErrorCode;

    KXServiceException(ErrorCode code, const std::string& message)
        : runtime_error(message), _errorCode(code) {}

    ErrorCode Code() const { return _errorCode; }
    /// The sign-in must start again from the welcome view.
    bool ToWelcome() const { return _errorCode >= 3 && _errorCode <= 30; }
    std::string ToString() const { return KXCoreLite::nameOf(_errorCode) + ":" + what(); }

private:
    ErrorCode _errorCode;
};

/// The game's use of the login kit. Each routine ends by calling `cb` once, with none for success; they have
/// no time-out of their own. A missing kit is a failure like any other.
class KXService {
public:
    using Failure = std::optional<KXServiceException>;
    using Done = Engine::Callback<void(Failure)>;

    static constexpr const char* appId = Const::VESK_APP_ID;
    static constexpr int timeoutInterval = 15;
    static constexpr KXCoreLite::KXCLogLevel logLevel = KXCoreLite::KXCLogLevelDebug;
    static constexpr KXCoreLite::KXCPhase phase = KXCoreLite::KXCPhaseReal;

    /// Tells the kit where the platform is and where to keep its files. Call before `Init`.
    static void Configure(const Settings& settings, const Engine::Path& dataFolder);

    /// Ends in its first step. After one success it does nothing more.
    static Engine::Routine Init(Done cb);
    /// One login at a time.
    static Engine::Routine LoginGuest(std::string loginID, Done cb);
    /// On success the account holds the platform's token, display name and user id.
    static Engine::Routine LoginVesk(Done cb);
    /// Whether the kit's stored authorisation still holds.
    static Engine::Routine IsAuthValid(Done cb);
    static void DeleteAuthInfo();

private:
    static Engine::Routine login(std::optional<std::string> guestId, Done cb);
    static void OnRetryLogin();
    static void OnLoginResult(KXCoreLite::KXCLoginState loginState,
                              const KXCoreLite::Copy<KXCoreLite::UserAuth>& authInfo,
                              const KXCoreLite::Copy<KXCoreLite::Error>& error);
    static void LogDebug(std::string_view msg);

    static inline bool initialized = false;
    static inline bool checkingLogin = false;
    static inline Failure checkingLoginErr;
};

} // namespace Kavo::Pomu::App::Common
