/*
 * Takes the player from the title to home. CheckLoginHistoryState resumes a known sign-in, or
 * WelcomeViewState lets the player choose one; both lead to LoginVeskState or
 * LoginOrSignupGuestState, and success there to GameStartState, which makes the boot call and
 * opens home. The account calls report through Reply objects, read once the awaited call is over.
 * Most failures return through afterFailure, where the account's own flag picks the welcome
 * buttons or the title.
 */
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "shell/main.h"
#include "shell/messages.h"
#include "shell/title.h"
#include "signin/account.h"

namespace Kavo::Pomu::App::Title {

using namespace Engine;
using Common::Account;
using Common::AccountType;

Routine Title::CheckLoginHistoryState() {
    const Reply<AccountType, MessageCode, bool, bool> history;
    co_await Account::HasLoginHistory(history);
    const auto [type, code, toWelcome, hasHistory] = history.values();

    if (code == MessageCode::SIGN_IN_DATA_LOCKED) {
        // Nothing is dropped: a later start that can open the sign-in plays on.
        co_await Main::AlertPopupYes(code);
        StateChange(&Title::TitleState);
    } else if (code != MessageCode::SUCCESS) {
        Account::Drop(AccountType::NONE);
        afterFailure(toWelcome);
    } else if (hasHistory) {
        StateChange(type == AccountType::VESK ? &Title::LoginVeskState : &Title::LoginOrSignupGuestState);
    } else {
        StateChange(&Title::WelcomeViewState);
    }
}

Routine Title::WelcomeViewState() {
    _pnlTitleBtn->setActive(false);
    _pnlAndroidBtn->setActive(true);
    // Taps from before these buttons were shown must not choose a sign-in.
    SkipMsg();

    while (true) {
        const auto pressed = take(*this, {TITLE_ON_LOGIN_VESK, TITLE_ON_LOGIN_GUEST});
        // Made anew each round, so an answer from an earlier round cannot count. Backing out at
        // any step leaves all three unset, and the loop waits for the next press.
        const Reply<> platform;
        const Reply<> askGuest;
        const Reply<> guest;
        // The alert's first callback belongs to its second button.
        if (pressed == TITLE_ON_LOGIN_GUEST)
            co_await Main::AlertPopupLogin(MessageCode::GUEST_LOGIN_ALERT1, askGuest, platform);
        if (askGuest)
            co_await chooseGuest(guest);

        // The guest alert can end in the platform sign-in as well: its second callback sets
        // `platform`, and with `guest` unset LoginVeskState is chosen.
        if (pressed == TITLE_ON_LOGIN_VESK || platform || guest) {
            StateChange(guest ? &Title::LoginOrSignupGuestState : &Title::LoginVeskState);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine Title::chooseGuest(Action chosen) {
    const Reply<> agreed;
    co_await Main::AlertPopupYesNo(MessageCode::GUEST_LOGIN_ALERT2, agreed);
    if (!agreed)
        co_return;

    // Only the reset button gives a stored guest up.
    const Reply<> keep;
    const Reply<> reset;
    if (Account::HasRestorableGuest()) {
        co_await Main::AlertPopupYesReset(MessageCode::GUEST_LOGIN_ALERT3, keep, reset);
        // Closed with neither button: the stored guest stays and `chosen` is not called.
        if (!keep && !reset)
            co_return;
    }
    // With no restorable guest neither reply was asked for, so the drop runs in that case too.
    if (!keep)
        Account::Drop(AccountType::GUEST);
    chosen();
}

Routine Title::LoginVeskState() {
    const Reply<MessageCode, bool> failure;
    co_await Account::LoginVesk(failure, false);
    if (failure) {
        const auto [code, toWelcome] = failure.values();
        // Just these two codes are explained to the player here; after others the state changes
        // without an alert.
        if (code == MessageCode::EC_LOGIN_WEB_AUTH_FAIL || code == MessageCode::SIGN_IN_DATA_LOCKED)
            co_await Main::AlertPopupYes(code);
        // The next Start shows the title again and does not go straight back into a sign-in that
        // has just failed.
        _skipTitle = false;
        afterFailure(toWelcome);
        co_return;
    }

    if (Account::LoginType() == AccountType::NONE)
        co_await Main::AlertPopupYes(MessageCode::VESK_LOGIN_ALERT1);
    // Also after a guest's sign-up that failed, or the next start would not resume this sign-in.
    Account::Finalize(AccountType::VESK);
    if (PomuData::isFirstTimeVeskLogin()) {
        // Lowered along with the event, so later sign-ins do not send the registration again.
        PomuData::setIsFirstTimeVeskLogin(false);
        Device::services().attribution.sendEvent(Const::ATTRIBUTION_EVENT_REGISTRATION);
    }
    StateChange(&Title::GameStartState);
}

Routine Title::LoginOrSignupGuestState() {
    const Reply<MessageCode, bool> outcome;
    co_await Account::LoginOrSignupGuest(outcome);
    const auto [code, toWelcome] = outcome.values();

    // Tested before the code, so an API error leads to the title whatever the outcome says, with
    // no alert from here.
    if (PomuData::isApiError) {
        StateChange(&Title::TitleState);
    } else if (code != MessageCode::SUCCESS) {
        co_await Main::AlertPopupYes(code);
        afterFailure(toWelcome);
    } else {
        Account::Finalize(AccountType::GUEST);
        StateChange(&Title::GameStartState);
    }
}

Routine Title::GameStartState() {
    co_await PomuData::CallBootApi();
    if (PomuData::isApiError) {
        // Otherwise Start would sign in and call again at once, round and round while the error
        // lasts.
        _skipTitle = false;
        StateChange(&Title::Start);
    } else {
        // The master data must be loaded by now, as its count of downloads sets up the progress
        // shown during the change.
        Main::MinLoadingProgress(PomuData::confMst()->initLoadCnt);
        Main::SceneChange(Const::ASSET_BUNDLE_HOME, Const::SCENE_HOME);
    }
}

void Title::afterFailure(bool toWelcome) {
    StateChange(toWelcome ? &Title::WelcomeViewState : &Title::TitleState);
}

} // namespace Kavo::Pomu::App::Title
