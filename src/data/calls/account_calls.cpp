#include "data/account_state.h"
#include "data/calls/server_call.h"

namespace Kavo::Pomu::App {

using Engine::Callback;
using Engine::Routine;

Routine PomuData::CallAccountGuestSignup(const std::string& uuid, const std::string& ctime,
                                         Callback<void(std::string, std::string)> cb) {
    const auto store = [cb](Answer& answer) {
        answer.keepApiKey();
        answer.then(std::bind_front(cb, answer.text("auth_sign"), answer.text("access_token")));
    };
    return perform(
        {Const::ACCOUNT_GUEST_SIGNUP_URL, {{"uuid", uuid}, {"ctime", ctime}, osTypeField()}, store});
}

Routine PomuData::CallAccountGuestLogin(const std::string& uuid, const std::string& ctime,
                                        const std::string& auth_sign, Callback<void(std::string)> cb) {
    const auto store = [cb](Answer& answer) {
        answer.keepApiKey();
        answer.then(std::bind_front(cb, answer.text("access_token")));
    };
    return perform({Const::ACCOUNT_GUEST_LOGIN_URL,
                    {{"uuid", uuid}, {"ctime", ctime}, {"auth_sign", auth_sign}, osTypeField()},
                    store});
}

Routine PomuData::CallAccountVeskLogin(const Text& access_token, Callback<void(bool)> cb) {
    const auto report = [cb](Attempt attempt) {
        if (attempt != Attempt::Failed)
            cb(attempt == Attempt::Stored);
    };
    return perform(
        {.path = Const::ACCOUNT_VESK_LOGIN_URL,
         .fields = {{"access_token", access_token}, {"mid", Common::AccountState::UserID}, osTypeField()},
         .store = &Answer::keepApiKey,
         .onAttempt = report});
}

Routine PomuData::CallAccountTakeover(const Text& access_token, const Text& guest_access_token,
                                      Callback<void(bool)> cb) {
    return perform({.path = Const::ACCOUNT_TAKEOVER_URL,
                    .fields = {{"access_token", access_token},
                               {"guest_access_token", guest_access_token},
                               osTypeField()},
                    .onAttempt = [cb](Attempt attempt) { cb(attempt == Attempt::Stored); }});
}

} // namespace Kavo::Pomu::App
