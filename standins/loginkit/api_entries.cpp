/*
 * Turns the kit's flat entries into jobs on worker threads. A typical entry checks its object
 * through `with`, copies what it needs from its arguments and calls `start`, which snapshots the
 * settings and queues a job; the job runs `PlatformClient` and hands the outcome to the caller's
 * callback. Login adds one retry and a cancelled state, and the friend queries share one filter
 * and pager. The test controls arm one-shot failures that the next matching call consumes.
 */
#include "standins/loginkit/boundary.h"
#include "standins/loginkit/platform_client.h"
#include "standins/loginkit/workers.h"

#include <algorithm>
#include <utility>

using namespace Standins::Kit;

namespace {

enum LoginState : int32_t { LoggedIn, LoginFailed, Cancelled };

// `workers` comes last so that it is destroyed first, while the callbacks its jobs read still
// exist. The callbacks are atomic because the caller may set them while a job reads them.
struct Api {
    std::atomic<KitRetryLoginCallback> onRetryLogin;
    std::atomic<KitLoginCallback> onLoginResult;
    Workers workers;
};

// Only the caller's thread touches these; a job takes copies.
Configuration configuration;
// Empty means that nothing is armed; 0 is an armed failure that carries no error.
std::optional<int32_t> nextFailure;
// True cancels with an error, false without one.
std::optional<bool> nextLoginCancel;
bool nextCallFails = false;
std::unique_ptr<Api> instance;

/// A failure inside the call, which the caller's failure callback hears of before the call returns.
void failIfTold() {
    // Clearing the flag before the throw limits it to one call. `guarded` passes the exception to
    // `report`, where a `runtime_error` goes to the general failure callback.
    if (std::exchange(nextCallFails, false))
        throw std::runtime_error("The kit was told to fail in the call");
}

/// Runs `work` on a kit thread, and then gives `done` its result, or else an error; the other is null.
template <typename Work, typename Done>
void start(Api& api, Work work, Done done) {
    // Comes first, so a call that fails here queues nothing and leaves `nextFailure` armed.
    failIfTold();
    api.workers.add(
        [=, settings = configuration, failure = std::exchange(nextFailure, {})](std::stop_token stop) {
            // Both live inside the job, so the pointers given to `done` are good only until it
            // returns.
            std::optional<std::invoke_result_t<Work, PlatformClient>> result;
            Error error;
            try {
                // An armed 0 leaves `error.code` at `None`, so `done` gets two nulls.
                if (failure)
                    throw Error{*failure, "The kit was told to fail"};
                if (settings.appId.empty())
                    throw Error{NotConfigured, "The kit is not initialised"};
                result.emplace(work(PlatformClient(settings, stop)));
            } catch (const Error& thrown) {
                error = thrown;
            } catch (const std::exception& thrown) {
                error = {Internal, thrown.what()};
            }
            // Once a stop is requested the outcome is dropped without a callback.
            if (!stop.stop_requested())
                done(result ? &*result : nullptr, error.code == None ? nullptr : &error);
        });
}

/// A guest has no authorisation.
std::optional<UserAuth> logIn(Api& api, const LoginInfo& info, const PlatformClient& platform) {
    // A guest with an empty id falls through to the `InvalidInput` below.
    if (info.type == LoginInfo::kGuest && !info.id.empty())
        return std::nullopt;
    if (info.type != LoginInfo::kPlatform)
        throw Error{InvalidInput, "No such kind of login"};
    try {
        return platform.logIn();
    } catch (const Error& error) {
        // Only an unreachable platform earns a second try, whose own error is no longer caught
        // here; other errors go straight to `start`.
        if (error.code != Unreachable)
            throw;
    }
    if (const KitRetryLoginCallback callback = api.onRetryLogin)
        callback(&api);
    return platform.logIn();
}

/// Answers with the friends that are `wanted`: `limit` of them from `offset` on, or without a limit all.
void queryFriends(void* api, std::function<bool(const Friend&)> wanted, int32_t offset,
                  std::optional<int32_t> limit, KitUsersCallback callback, intptr_t context) {
    const auto done = [=](std::vector<Friend>* friends, Error* error) {
        if (!friends)
            return callback(false, offset, limit.value_or(0), 0, nullptr, error, context);
        UserProfileList page;
        int32_t total = 0;
        // `total` counts every match, also those off the page. With offset 1, limit 2 and matches
        // A, B, C and D, A lies before the offset, B and C fill the page, D is only counted, and
        // `total` ends at 4. Without a limit the bound is `total` itself, already raised for this
        // match and so above the page's size.
        for (const Friend& candidate : *friends)
            if (wanted(candidate) && total++ >= offset && std::ssize(page) < limit.value_or(total))
                page.push_back(candidate.profile);
        callback(true, offset, limit.value_or(total), total, &page, nullptr, context);
    };
    with<Api>(api, [&](Api& self) { start(self, std::mem_fn(&PlatformClient::friends), done); });
}

} // namespace

void* KXCoreLiteAPIFactory_createInstance() {
    return guarded([] {
        if (!instance)
            instance = std::make_unique<Api>();
        return instance.get();
    });
}

void* KXCoreLiteAPIFactory_getInstance() {
    return instance.get();
}

void KXCoreLiteAPIFactory_destroyInstance() {
    instance.reset();
    // A new instance must be initialised again; the platform's address, certificates and folder
    // stay.
    configuration.appId.clear();
}

void KXCoreLiteAPI_setOnRetryLogin(void* api, KitRetryLoginCallback callback) {
    with<Api>(api, [&](Api& self) { self.onRetryLogin = callback; });
}

void KXCoreLiteAPI_setOnLoginResult(void* api, KitLoginCallback callback) {
    with<Api>(api, [&](Api& self) { self.onLoginResult = callback; });
}

int32_t KXCoreLiteAPI_initialize(void* api, const char* appId, int32_t, int32_t, int32_t timeoutSeconds) {
    const bool ready = with<Api>(api, [&](Api&) {
        failIfTold();
        // Any armed code fails the call, 0 included; the code itself is not reported.
        if (std::exchange(nextFailure, {}))
            return false;
        // A null id throws, which makes `with` yield false and the entry 1. An empty id is stored,
        // and later jobs then fail with `NotConfigured`.
        configuration.appId = text(appId);
        configuration.timeoutSeconds = timeoutSeconds;
        return !configuration.appId.empty();
    });
    return ready ? 0 : 1;
}

char* KXCoreLiteAPI_getApplicationId(void*) {
    return copyOut(configuration.appId);
}

// No report ever leaves the machine, so there is nothing to switch on.
void KXCoreLiteAPI_enableCrashReport(void*) {}

void KXCoreLiteAPI_pause(void* api) {
    with<Api>(api, [](Api& self) { self.workers.setPaused(true); });
}

void KXCoreLiteAPI_resume(void* api) {
    with<Api>(api, [](Api& self) { self.workers.setPaused(false); });
}

void KXCoreLiteAPI_login(void* api, void* loginInfo) {
    with<Api>(api, [&](Api& self) {
        const LoginInfo info = as<LoginInfo>(loginInfo);
        const std::optional<bool> cancel = std::exchange(nextLoginCancel, {});
        // `start` takes this up at once, in place of any code from `KXCoreLite_failNext`. With
        // `None` there is no error to show the cancel, so `cancel` itself decides the state below.
        if (cancel)
            nextFailure = *cancel ? LoginCancelled : None;
        const auto work = [&self, info](const PlatformClient& platform) {
            return logIn(self, info, platform);
        };
        // A guest's `result` points to an empty optional: logged in, but with a null `auth`.
        start(self, work, [&self, cancel](std::optional<UserAuth>* result, Error* error) {
            const bool cancelled = cancel || (error && error->code == LoginCancelled);
            const LoginState state = result ? LoggedIn : cancelled ? Cancelled : LoginFailed;
            if (const KitLoginCallback callback = self.onLoginResult)
                callback(&self, state, result && *result ? &**result : nullptr, error);
        });
    });
}

void KXCoreLiteAPI_deleteAuthInfo(void*) {
    // Runs on the calling thread, not as a job.
    guarded([] { PlatformClient(configuration).forgetAuthorisation(); });
}

void KXCoreLiteAPI_isAuthValid__SWIG_0(void* api, KitDoneCallback callback, intptr_t context) {
    // Fetching the profile is the check: any error counts as not valid.
    const auto done = [=](UserProfile* profile, Error* error) {
        if (callback)
            callback(profile != nullptr, error, context);
    };
    with<Api>(api, [&](Api& self) { start(self, std::mem_fn(&PlatformClient::profile), done); });
}

void KXCoreLiteAPI_isAuthValid__SWIG_1(void* api, void* listener) {
    with<AuthListener>(listener, [&](const AuthListener& self) {
        // Callback and context go by value, so the later answer does not touch the listener.
        KXCoreLiteAPI_isAuthValid__SWIG_0(api, self.callback, self.context);
    });
}

void KXCoreLiteAPI_sendMessage(void* api, void* userIds, void* message, KitDoneCallback callback,
                               intptr_t context) {
    with<Api>(api, [&](Api& self) {
        // Copies both, so the caller may delete the list and the message once the entry returns.
        const auto send = [recipients = as<StringList>(userIds),
                           letter = as<Message>(message)](const PlatformClient& platform) {
            platform.send(recipients, letter);
            // `start` keeps the result in an optional, so the work cannot return void.
            return true;
        };
        start(self, send, [=](bool* sent, Error* error) { callback(sent != nullptr, error, context); });
    });
}

void KXCoreLiteAPI_getUserProfile(void* api, KitProfileCallback callback, intptr_t context) {
    const auto done = [=](UserProfile* profile, Error* error) {
        callback(profile != nullptr, profile, error, context);
    };
    with<Api>(api, [&](Api& self) { start(self, std::mem_fn(&PlatformClient::profile), done); });
}

void KXCoreLiteAPI_getUserFriends(void* api, int32_t offset, int32_t limit, KitUsersCallback callback,
                                  intptr_t context) {
    queryFriends(
        api, [](const Friend&) { return true; }, offset, limit, callback, context);
}

void KXCoreLiteAPI_getGameFriends(void* api, int32_t offset, int32_t limit, KitUsersCallback callback,
                                  intptr_t context) {
    queryFriends(api, &Friend::playing, offset, limit, callback, context);
}

void KXCoreLiteAPI_getNonGameFriends(void* api, KitUsersCallback callback, intptr_t context) {
    queryFriends(api, std::not_fn(&Friend::playing), 0, std::nullopt, callback, context);
}

void KXCoreLiteAPI_getProfiles(void* api, void* userIds, KitUsersCallback callback, intptr_t context) {
    with<StringList>(userIds, [&](const StringList& ids) {
        // Profiles come in the order of the friends, not of `ids`. An id given twice does not
        // repeat a profile, and an id that is no friend's is left out.
        const auto named = [ids](const Friend& who) { return std::ranges::count(ids, *who.profile.id) > 0; };
        queryFriends(api, named, 0, std::nullopt, callback, context);
    });
}

void KXCoreLite_configure(const char* platformUrl, const char* caFile, const char* folder) {
    guarded([&] {
        configuration.platformUrl = text(platformUrl);
        // Null is allowed here alone; the other two throw in `text`.
        configuration.caFile = caFile ? caFile : "";
        configuration.folder = text(folder);
    });
}

void KXCoreLite_failNext(int32_t code) {
    nextFailure = code;
}

void KXCoreLite_failNextCall() {
    nextCallFails = true;
}

void KXCoreLite_cancelNextLogin(int32_t withError) {
    // Waits for a login, while `nextFailure` is taken by whichever job starts next.
    nextLoginCancel = withError != 0;
}

void KXCoreLite_expireAuthorisation() {
    guarded([] { PlatformClient(configuration).expireAuthorisation(); });
}
