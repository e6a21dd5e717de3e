#include "signin/kx_service.h"

#include "common/utils/debug.h"
#include "data/account_state.h"
#include "data/settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Kavo::Pomu::App::Common {
namespace {

using namespace KXCoreLite;
using Engine::Routine;
using Failure = KXService::Failure;

constexpr const char* kNoInstance = "Failed to login: KXCoreLiteAPI instance is null";

KXServiceException internalError(const std::string& message) {
    return {Error::EC_INTERNAL_ERROR, message};
}

KXServiceException failureOf(const Error& error) {
    return {error.getCode(), error.getMessage().value_or("")};
}

/// Runs kit calls; an entry that the kit lacks, or a failure that the kit reports during a call, becomes a
/// failure that names it.
template <class Calls>
Failure reachKit(Calls calls) {
    try {
        calls();
        return std::nullopt;
    } catch (const Engine::MissingEntry& missing) {
        Engine::Log::error(missing.what());
        return internalError(missing.what());
    } catch (const KitFailure& failure) {
        Engine::Log::error(failure.what());
        return internalError(failure.what());
    }
}

/// A login that failed or was cancelled is never a success, even when the kit names no error.
Failure loginFailure(KXCLoginState state, const Copy<Error>& error) {
    if (error && error->getCode() != Error::EC_NONE)
        return failureOf(*error);
    if (state == KXCLoginStateSuccess)
        return std::nullopt;
    return KXServiceException(state == KXCLoginStateCancel ? Error::EC_LOGIN_CANCEL : Error::EC_UNKNOWN,
                              nameOf(state));
}

} // namespace

void KXService::Configure(const Settings& settings, const Engine::Path& dataFolder) {
    // Without a kit there is nothing to tell; Init reports that to the player.
    reachKit([&] {
        Kit::call<"KXCoreLite_configure">(settings.platformUrl, settings.caFile,
                                          (dataFolder / "loginkit").string());
    });
}

Routine KXService::Init(Done cb) {
    // A kit whose instance was destroyed starts afresh.
    if (initialized && KXCoreLiteAPIFactory::getInstance())
        co_return cb(std::nullopt);
    const auto api = KXCoreLiteAPIFactory::createInstance();
    if (!api)
        co_return cb(internalError("Initialization Failed: Cannot create KXCoreLiteAPI instance"));

    KXCoreLiteAPI::OnRetryLogin = &OnRetryLogin;
    KXCoreLiteAPI::OnLoginResult = &OnLoginResult;
    LogDebug(fmt::format("Initializing: {}, {}, {}", appId, nameOf(logLevel), timeoutInterval));
    KXCInitState state = KXCInitStateUnknown;
    Failure failure = reachKit([&] {
        state = api->init(appId, logLevel, phase, timeoutInterval);
        if (state == KXCInitStateSuccess)
            api->enableCrashReport();
    });
    if (!failure && state != KXCInitStateSuccess)
        failure = internalError("KXCoreLiteAPI Initialization Failed: " + nameOf(state));
    initialized = !failure;
    if (initialized)
        LogDebug("KXCoreLiteAPI Initialization Success");
    cb(failure);
}

Routine KXService::LoginGuest(std::string loginID, Done cb) {
    LogDebug("KXService.LoginGuest: [" + loginID + "]");
    co_await login(loginID, cb);
}

Routine KXService::LoginVesk(Done cb) {
    LogDebug("KXSerivice.LoginVesk");
    co_await login(std::nullopt, cb);
}

Routine KXService::login(std::optional<std::string> guestId, Done cb) {
    const auto api = KXCoreLiteAPIFactory::getInstance();
    if (!api) {
        if (guestId)
            LogDebug(kNoInstance);
        co_return cb(internalError(kNoInstance));
    }
    const Engine::Application::Errand errand;
    checkingLogin = true;
    checkingLoginErr.reset();
    LogDebug(guestId ? "KXCoreLiteAPI starting guest login..." : "KXCoreLiteAPI starting login...");
    const Failure unsent = reachKit([&] {
        api->login(guestId ? LoginInfo::buildGuestLoginInfo(guestId) : LoginInfo::buildVeskLoginInfo());
    });
    if (unsent)
        co_return cb(unsent);
    co_await Engine::Until{[] { return !checkingLogin; }};
    cb(checkingLoginErr);
}

void KXService::OnLoginResult(KXCLoginState loginState, const Copy<UserAuth>& authInfo,
                              const Copy<Error>& error) {
    LogDebug("KXService.OnLoginResult: [" + nameOf(loginState) + "]");
    checkingLogin = false;
    const Failure unreadable = reachKit([&] {
        checkingLoginErr = loginFailure(loginState, error);
        if (loginState != KXCLoginStateSuccess && error) {
            if (error->getCode() == Error::EC_LOGIN_WEB_AUTH_FAIL)
                LogDebug(
                    "web login error, you can display dialog to remind user about wrong account or password");
            LogDebug("Error[" + nameOf(error->getCode()) + "]: " + error->getMessage().value_or(""));
        } else if (loginState == KXCLoginStateSuccess && authInfo) {
            const UserProfile profile = authInfo->getUserProfile();
            AccountState::setAccessToken(authInfo->getAccessToken());
            AccountState::setDisplayName(profile.getDisplayName().value_or(""));
            AccountState::UserID = profile.getUserId().value_or("");
        } else if (loginState == KXCLoginStateSuccess) {
            LogDebug("Guest logged in: ");
        }
    });
    if (unreadable)
        checkingLoginErr = unreadable;
}

void KXService::OnRetryLogin() {
    LogDebug("KXService.OnRetryLogin");
}

Routine KXService::IsAuthValid(Done cb) {
    const auto api = KXCoreLiteAPIFactory::getInstance();
    const Engine::Reply<bool, Copy<Error>> reply;
    Failure failure = api ? reachKit([&] { api->isAuthValid(reply); }) : internalError(kNoInstance);
    if (!failure) {
        co_await Engine::Until{[&] { return static_cast<bool>(reply); }};
        if (const auto& [isValid, error] = reply.values(); !isValid)
            failure = error ? failureOf(*error)
                            : internalError("Failed to login: KXCoreLiteAPI instance.isAuthValid is fail");
    }
    if (failure)
        LogDebug(failure->ToString());
    cb(failure);
}

void KXService::DeleteAuthInfo() {
    LogDebug("KXService.DeleteAuthInfo");
    if (const auto api = KXCoreLiteAPIFactory::getInstance())
        reachKit([&] { api->deleteAuthInfo(); });
}

void KXService::LogDebug(std::string_view msg) {
    Debug::Log(msg);
}

} // namespace Kavo::Pomu::App::Common
