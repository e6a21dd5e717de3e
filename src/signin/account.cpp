#include "signin/account.h"

#include "common/utils/debug.h"
#include "data/pomu_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "signin/key_chain.h"
#include "signin/kx_service.h"

#include <algorithm>
#include <random>

namespace Kavo::Pomu::App::Common {
namespace {

using Engine::Callback;
using Engine::Reply;
using Engine::Routine;
using enum MessageCode;

/// "g" and a random UUID. It must differ between devices, so it does not come from the game's seeded source.
std::string newGuestId() {
    std::random_device source;
    const unsigned version = (source() & 0xFFFF0FFFU) | 0x4000U;
    const unsigned variant = (source() & 0x3FFFFFFFU) | 0x80000000U;
    return fmt::format("g{:08X}{:08X}{:08X}{:08X}", source(), version, variant, source());
}

std::string unixTime() {
    return std::to_string(
        std::chrono::floor<std::chrono::seconds>(Engine::Time::calendar()).time_since_epoch().count());
}

/// Hands the token on only once the credentials are stored: a guest who cannot come back must not start.
Routine signUpGuest(std::string id, Callback<void(std::string)> onToken) {
    const std::string created = unixTime();
    const auto keep = [=](const std::string& signature, const std::string& token) {
        try {
            KeyChain::SetGuestUser(id, created, signature);
        } catch (const std::runtime_error& error) {
            return Engine::Log::error(std::string("Cannot store the guest: ") + error.what());
        }
        onToken(token);
    };
    return PomuData::CallAccountGuestSignup(id, created,
                                            Callback<void(std::string, std::string)>::unowned(keep));
}

} // namespace

Routine Account::HasLoginHistory(Callback<void(AccountType, MessageCode, bool, bool)> cb) {
    // Credentials that cannot be opened now are kept for a start that can open them.
    if (KeyChain::IsOutOfReach())
        co_return cb(LoginType(), SIGN_IN_DATA_LOCKED, false, false);
    const Reply<AccountType, MessageCode, bool> check;
    co_await IsAuthValid(check);
    const auto [type, code, toWelcome] = check.values();
    const bool hasHistory =
        type == AccountType::VESK ? code == SUCCESS : type == AccountType::GUEST && HasRestorableGuest();
    cb(type, code, toWelcome, hasHistory);
}

Routine Account::IsAuthValid(Callback<void(AccountType, MessageCode, bool)> cb) {
    const AccountType type = LoginType();
    if (type == AccountType::VESK) {
        const Reply<KXService::Failure> check;
        co_await KXService::IsAuthValid(check);
        if (const KXService::Failure& failure = *check) {
            // The kit's key is out of reach, and its authorisation may hold once it is back.
            if (failure->Code() == KXCoreLite::Error::EC_PLATFORM_AUTHORIZATION_AGENT_NOT_AVAILABLE)
                co_return cb(type, SIGN_IN_DATA_LOCKED, false);
            KXService::DeleteAuthInfo();
            co_return cb(type, NETWORK_ERROR_VESK, failure->ToWelcome());
        }
    }
    cb(type, SUCCESS, false);
}

bool Account::HasRestorableGuest() {
    return std::ranges::none_of(KeyChain::GetGuestUser(), &std::string::empty);
}

Routine Account::LoginOrSignupGuest(Outcome cb) {
    const Reply<std::string> token;
    auto [id, created, signature] = KeyChain::GetGuestUser();
    if (HasRestorableGuest()) {
        co_await PomuData::CallAccountGuestLogin(id, created, signature, token);
    } else {
        id = newGuestId();
        co_await signUpGuest(id, token);
    }
    // Only this sign-in's token counts, not one left in memory by an earlier one.
    if (!token || (*token).empty())
        co_return cb(NETWORK_ERROR_SERVER, true);
    setAccessToken(*token);

    const Reply<KXService::Failure> kitLogin;
    co_await KXService::LoginGuest(id, kitLogin);
    const KXService::Failure& failure = *kitLogin;
    cb(failure ? NETWORK_ERROR_VESK : SUCCESS, failure && failure->ToWelcome());
}

Routine Account::LoginVesk(Outcome cb, bool takeover) {
    const std::optional<std::string> guestToken = AccessToken();
    const Reply<KXService::Failure> kitLogin;
    co_await KXService::LoginVesk(kitLogin);
    if (const KXService::Failure& failure = *kitLogin) {
        Debug::Log(failure->ToString());
        const bool rejected = failure->Code() == KXCoreLite::Error::EC_LOGIN_WEB_AUTH_FAIL;
        const bool locked =
            failure->Code() == KXCoreLite::Error::EC_PLATFORM_AUTHORIZATION_AGENT_NOT_AVAILABLE;
        co_return cb(rejected ? EC_LOGIN_WEB_AUTH_FAIL
                     : locked ? SIGN_IN_DATA_LOCKED
                              : NETWORK_ERROR_VESK,
                     failure->ToWelcome());
    }

    // The last attempt decides, and one that was given up has not been accepted.
    const Reply<bool> accepted;
    if (takeover)
        co_await PomuData::CallAccountTakeover(AccessToken(), guestToken, accepted);
    else
        co_await PomuData::CallAccountVeskLogin(AccessToken(), accepted);
    if (accepted.is(true))
        KeyChain::DeleteGuestUser();
    else
        cb(NETWORK_ERROR_SERVER, true);
}

void Account::Drop(AccountType type) {
    KeyChain::DeleteGuestUser();
    setLoginType(type);
}

} // namespace Kavo::Pomu::App::Common
