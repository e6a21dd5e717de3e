#include "signin/key_chain.h"

#include "device/vault.h"
#include "engine/core/prefs.h"

#include <algorithm>

namespace {

namespace Prefs = Engine::Prefs;
namespace Vault = Device::Vault;

std::string unsealed(const char* key) {
    return Prefs::has(key) ? Vault::open(Prefs::getString(key)).value_or("") : "";
}

} // namespace

std::array<std::string, 3> KeyChain::GetGuestUser() {
    return {unsealed(kUserUUID), unsealed(kUserCreated), unsealed(kUserSigned)};
}

void KeyChain::SetGuestUser(const std::string& userUUID, const std::string& createdDate,
                            const std::string& serverSign) {
    // Sealing can fail, so all of it comes before the first write.
    const std::pair<const char*, std::string> sealed[] = {{kUserUUID, Vault::seal(userUUID)},
                                                          {kUserCreated, Vault::seal(createdDate)},
                                                          {kUserSigned, Vault::seal(serverSign)}};
    for (const auto& [key, value] : sealed)
        Prefs::setString(key, value);
    if (!Prefs::save()) {
        DeleteGuestUser();
        throw std::runtime_error("the preferences cannot be saved");
    }
}

bool KeyChain::IsOutOfReach() {
    return std::ranges::any_of(std::array{kUserUUID, kUserCreated, kUserSigned}, &Prefs::has) &&
           Vault::outOfReach();
}

void KeyChain::DeleteGuestUser() {
    for (const char* key : {kUserUUID, kUserCreated, kUserSigned})
        Prefs::remove(key);
}
