#pragma once

#include <array>
#include <string>

/// The guest's credentials, kept in the preferences and sealed with this installation's key.
class KeyChain {
public:
    static constexpr const char* kUserUUID = "UserUUID";
    static constexpr const char* kUserCreated = "UserCreated";
    static constexpr const char* kUserSigned = "UserSigned";

    /// The id, the creation time and the server's signature; each is empty when missing or unreadable.
    static std::array<std::string, 3> GetGuestUser();
    /// Stores all three, or throws and stores none.
    static void SetGuestUser(const std::string& userUUID, const std::string& createdDate,
                             const std::string& serverSign);
    static void DeleteGuestUser();
    /// Whether credentials are stored that cannot be opened now, their key being out of reach. They must
    /// then stay as they are.
    static bool IsOutOfReach();
};
