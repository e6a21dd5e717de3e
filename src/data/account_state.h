#pragma once

#include <optional>
#include <string>

namespace Kavo::Pomu::App::Common {

enum class AccountType : int { NONE = 0, VESK = 1, GUEST = 2 };

/// Who is signed in. The server calls read it; `Account` derives from it and fills it.
class AccountState {
public:
    static constexpr const char* kAccountType = "AccountType";

    /// The game server's token for a guest, the platform's for a platform account. Kept in memory only.
    static const std::optional<std::string>& AccessToken() { return _accessToken; }
    static void setAccessToken(std::optional<std::string> token) { _accessToken = std::move(token); }

    static const std::string& DisplayName() { return _displayName; }
    static void setDisplayName(std::string name) { _displayName = std::move(name); }

    /// The player's id at the platform.
    static inline std::string UserID;

    /// Kept in the preferences: tells the next start which sign-in to resume.
    static AccountType LoginType();
    static void setLoginType(AccountType type);

private:
    static inline std::optional<std::string> _accessToken;
    static inline std::string _displayName;
};

} // namespace Kavo::Pomu::App::Common
