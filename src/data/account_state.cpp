#include "data/account_state.h"

#include "engine/core/prefs.h"

namespace Kavo::Pomu::App::Common {

AccountType AccountState::LoginType() {
    return AccountType{Engine::Prefs::getInt(kAccountType)};
}

void AccountState::setLoginType(AccountType type) {
    Engine::Prefs::setInt(kAccountType, static_cast<int>(type));
    Engine::Prefs::save();
}

} // namespace Kavo::Pomu::App::Common
