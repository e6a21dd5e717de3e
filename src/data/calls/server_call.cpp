/*
 * Runs one server call from sending to storing, and repeats it while the player asks for that. For
 * each attempt `perform` makes an `Exchange` and gives its methods to the request template:
 * `setUp` fills the request, `inspect` checks the answer and gathers its writes, `finish` settles
 * the result and commits them. `DoError` then deals with the code, and a failed attempt leads to
 * the retry popup.
 */
#include "data/calls/server_call.h"

#include "data/account_state.h"
#include "data/request_template.h"

namespace Kavo::Pomu::App {
namespace {

using Kavo::Common::Net::ApiSecConnecter;

/// One attempt. The template holds it too: an answer is stored even if the caller's scene has gone.
struct Exchange {
    explicit Exchange(ServerCall call) : call(std::move(call)) {}

    bool setUp(ApiSecConnecter& connecter) const {
        connecter.setApiUrl(call.address);
        for (const Field& field : call.fields)
            connecter.AddField(field.name, field.value);
        return true;
    }

    // An unsound answer makes `store` throw here, while its writes are still only gathered.
    void inspect(const Record& json) {
        answer.emplace(json);
        if (call.store)
            call.store(*answer);
    }

    void finish(bool ok, const std::string& failureTitle, const std::string& failureMessage,
                const Record& json) {
        title = failureTitle;
        message = failureMessage;
        statusCode = ok ? RequestTemplate::StatusCode() : 0;
        // Failure is tested first, because a failed attempt also has code 0 and would otherwise
        // pass for a stored one.
        result = !ok ? Attempt::Failed : statusCode != 0 ? Attempt::Refused : Attempt::Stored;
        // A refused answer is kept whole, as `DoError` may read the store's address from it.
        if (result == Attempt::Stored)
            answer->commit();
        else if (result == Attempt::Refused)
            PomuData::_errorResponseData = json;
        if (call.onAttempt)
            call.onAttempt(result);
    }

    const ServerCall call;
    // Empty until `inspect` has run, which must come before a `finish` that commits.
    std::optional<Answer> answer;
    Attempt result = Attempt::Failed;
    int statusCode = 0;
    std::string title;
    std::string message;
};

void giveUp() {
    PomuData::isApiError = true;
}

} // namespace

Field tokenField() {
    return {"access_token", Common::AccountState::AccessToken()};
}

Field osTypeField() {
    return {"os_type", std::to_string(PomuData::osType())};
}

Engine::Routine perform(ServerCall call) {
    using Template = RequestTemplate;
    while (true) {
        // Cleared for each attempt, so that an earlier failure does not cling to a retry that
        // succeeds.
        PomuData::isApiError = false;
        // The call is copied, not moved, because a retry sends it again.
        const auto exchange = std::make_shared<Exchange>(call);
        Template::LoadApi(Template::Setup::unowned(std::bind_front(&Exchange::setUp, exchange)),
                          Template::Loaded::unowned(std::bind_front(&Exchange::finish, exchange)),
                          Template::Inspect::unowned(std::bind_front(&Exchange::inspect, exchange)));
        co_await Template::WaitLoadingApi();
        co_await PomuData::DoError(exchange->statusCode, exchange->title, exchange->message);
        if (exchange->result != Attempt::Failed || !Template::shell())
            co_return;

        const auto title = call.retryText ? std::nullopt : std::optional(exchange->title);
        const Engine::Reply<> retry;
        co_await Template::shell()->showErrorPopup(title, call.retryText ? call.retryText : exchange->message,
                                                   retry, &giveUp);
        // No retry was chosen, so the call ends here without another attempt.
        if (!retry)
            co_return;
    }
}

} // namespace Kavo::Pomu::App
