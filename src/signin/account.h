#pragma once

#include "data/account_state.h"
#include "data/message_code.h"
#include "engine/core/callback.h"
#include "engine/routine/routine.h"

namespace Kavo::Pomu::App::Common {

/// The ways to sign in. A failure is reported as the message to show, and whether the sign-in must start
/// again from the welcome view.
class Account : public AccountState {
public:
    using Outcome = Engine::Callback<void(MessageCode code, bool toWelcome)>;

    /// Whether the last run's sign-in can be resumed. Always calls back.
    static Engine::Routine HasLoginHistory(
        Engine::Callback<void(AccountType type, MessageCode code, bool toWelcome, bool hasHistory)> cb);
    /// Checks a platform account's authorisation, and deletes one that no longer holds. Always calls back.
    static Engine::Routine
    IsAuthValid(Engine::Callback<void(AccountType type, MessageCode code, bool toWelcome)> cb);
    static bool HasRestorableGuest();

    /// Logs the stored guest in, or signs a new one up. Always calls back.
    static Engine::Routine LoginOrSignupGuest(Outcome cb);
    /// Logs in at the platform and then at the game server, which with `takeover` gives the platform account
    /// the signed-in guest's game. Success deletes the guest's credentials. Calls back only on a failure.
    static Engine::Routine LoginVesk(Outcome cb, bool takeover);

    /// Records which sign-in the next start resumes.
    static void Finalize(AccountType type) { setLoginType(type); }
    /// The same, and forgets the stored guest.
    static void Drop(AccountType type);
};

} // namespace Kavo::Pomu::App::Common
