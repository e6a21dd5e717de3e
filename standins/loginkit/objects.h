#pragma once

#include "standins/loginkit/entries.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The objects whose addresses the entries pass.
namespace Standins::Kit {

/// None until it is set.
using Text = std::optional<std::string>;
using StringList = std::vector<std::string>;
using StringMap = std::map<std::string, std::string>;

enum ErrorCode : int32_t {
    None = 0,
    Internal = 1,
    InvalidInput = 2,
    LoginCancelled = 12,
    TokenExpired = 21,
    NoToken = 22,
    Unreachable = 31,
    NotConfigured = 41,
    /// The key that seals the kit's files is out of reach, or a file that it sealed does not open.
    AgentUnavailable = 42,
    InvalidResponse = 44,
};

/// Also what the kit's own work throws.
struct Error {
    int32_t code = None;
    Text message;
};

struct LoginInfo {
    static constexpr int32_t kPlatform = 0;
    static constexpr int32_t kGuest = 1;

    int32_t type = kPlatform;
    std::string id;
};

struct Message {
    Text templateId;
    StringMap mainText, subText, altText, linkText, iLinkUriParams, aLinkUriParams, linkUriParams;
};

struct User {
    Text id, displayName, pictureUrl;
};

struct UserProfile : User {
    Text statusMessage;
};

using UserProfileList = std::vector<UserProfile>;

struct UserAuth {
    Text accessToken;
    UserProfile profile;
};

struct AuthListener {
    KitListenerCallback callback = nullptr;
    intptr_t context = 0;
};

} // namespace Standins::Kit
