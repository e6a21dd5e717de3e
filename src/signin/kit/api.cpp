#include "signin/kit/api.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "signin/kit/main_thread.h"

#include <any>
#include <map>

namespace KXCoreLite {
namespace {

namespace Log = Engine::Log;
using Context = std::intptr_t;
using Flag = std::int32_t;

/// The callbacks that wait for a result, by the key that the kit hands back with it.
class Registry {
public:
    struct Pending {
        std::any callback;
        Engine::Application::Errand errand;
    };

    /// Never destroyed: the kit's threads may answer while the process ends.
    static Registry& instance() {
        static auto* const registry = new Registry;
        return *registry;
    }

    Context add(std::any callback) {
        const std::lock_guard lock(_lock);
        _pending[_nextKey].callback = std::move(callback);
        return _nextKey++;
    }

    /// Empty for a key that is unknown or was taken before.
    auto take(Context key) {
        const std::lock_guard lock(_lock);
        return _pending.extract(key);
    }

private:
    std::mutex _lock;
    Context _nextKey = 0;
    std::map<Context, Pending> _pending;
};

/// Registers `callback` and calls the entry with `args`, which end in the handler, and then the key.
template <EntryName Name, class Delegate, class... Args>
void ask(Delegate callback, Args... args) {
    const Context key = Registry::instance().add(std::move(callback));
    try {
        Kit::checked<Name>(args..., key);
    } catch (...) {
        Registry::instance().take(key);
        throw;
    }
}

/// A kit object's address as a callback's argument; valid only during that callback.
template <class T>
struct Lent {
    void* handle;
};

template <class T>
Copy<T> own(Lent<T> object) {
    return copyOf<T>(object.handle);
}

template <class T>
T own(T value) {
    return value;
}

/// On the kit's thread, which no exception may enter: copies the results and posts them to `callback`.
template <class Function, class... Results>
void post(Function callback, Results... results) {
    Log::guarded("a login kit callback",
                 [&] { KXCoreLiteExt::Post(std::bind_front(std::move(callback), own(results)...)); });
}

template <class Delegate, class... Results>
void deliver(const std::string& operation, Context key, Results... results) {
    const auto pending = Registry::instance().take(key);
    if (!pending)
        return;
    Log::info(operation + " callback about to invoke!");
    if (auto* callback = std::any_cast<Delegate>(&pending.mapped().callback))
        post(std::move(*callback), results...);
    else
        Log::error(operation + " was answered with the key of another operation");
    Log::info(operation + " callback finished invoking!");
}

// The two events' handlers belong to the main thread, so they are looked at only there.

void onRetryLogin(void* /*api*/) {
    post([] { KXCoreLiteAPI::OnRetryLogin(); });
}

void onLoginResult(void* /*api*/, std::int32_t state, void* auth, void* error) {
    post(std::cref(KXCoreLiteAPI::OnLoginResult), static_cast<KXCLoginState>(state), Lent<UserAuth>{auth},
         Lent<Error>{error});
}

void onAuthValid(Flag isValid, void* error, Context key) {
    deliver<IsAuthValidDeleagate>("isAuthValid", key, isValid != 0, Lent<Error>{error});
}

void onMessageSent(Flag isSuccess, void* error, Context key) {
    deliver<SendMessageDelegate>("sendMessage", key, isSuccess != 0, Lent<Error>{error});
}

void onUserProfile(Flag isSuccess, void* profile, void* error, Context key) {
    deliver<GetUserProfileDelegate>("getUserProfile", key, isSuccess != 0, Lent<UserProfile>{profile},
                                    Lent<Error>{error});
}

void onUsers(Flag isSuccess, std::int32_t offset, std::int32_t limit, std::int32_t total, void* list,
             void* error, Context key) {
    deliver<GetUsersDelegate>("getUsers", key, isSuccess != 0, offset, limit, total,
                              Lent<UserProfileList>{list}, Lent<Error>{error});
}

template <EntryName Name>
std::optional<KXCoreLiteAPI> apiFrom() {
    try {
        if (void* handle = Kit::call<Name, void*>())
            return KXCoreLiteAPI(handle);
    } catch (const Engine::MissingEntry& missing) {
        Log::error(missing.what());
    }
    return std::nullopt;
}

} // namespace

std::optional<KXCoreLiteAPI> KXCoreLiteAPIFactory::createInstance() {
    return apiFrom<"KXCoreLiteAPIFactory_createInstance">();
}

std::optional<KXCoreLiteAPI> KXCoreLiteAPIFactory::getInstance() {
    return apiFrom<"KXCoreLiteAPIFactory_getInstance">();
}

KXCInitState KXCoreLiteAPI::init(const std::string& appId, KXCLogLevel logLevel, KXCPhase phase,
                                 int timeoutInterval) const {
    KXCoreLiteExt::Init();
    Kit::call<"KXCoreLiteAPI_setOnRetryLogin">(_handle, &onRetryLogin);
    Kit::call<"KXCoreLiteAPI_setOnLoginResult">(_handle, &onLoginResult);
    return initialize(appId, logLevel, phase, timeoutInterval);
}

KXCInitState KXCoreLiteAPI::initialize(const std::string& appId, KXCLogLevel logLevel, KXCPhase phase,
                                       int timeoutInterval) const {
    return KXCInitState{Kit::checked<"KXCoreLiteAPI_initialize", std::int32_t>(_handle, appId, logLevel,
                                                                               phase, timeoutInterval)};
}

void KXCoreLiteAPI::isAuthValid(IsAuthValidDeleagate callback) const {
    ask<"KXCoreLiteAPI_isAuthValid__SWIG_0">(std::move(callback), _handle, &onAuthValid);
}

void KXCoreLiteAPI::isAuthValid(const IsAuthValidListener& listener) const {
    Kit::checked<"KXCoreLiteAPI_isAuthValid__SWIG_1">(_handle, listener.handle());
}

void KXCoreLiteAPI::sendMessage(const StringList& userIdArray, const Message& message,
                                SendMessageDelegate callback) const {
    ask<"KXCoreLiteAPI_sendMessage">(std::move(callback), _handle, userIdArray.handle(), message.handle(),
                                     &onMessageSent);
}

void KXCoreLiteAPI::getUserProfile(GetUserProfileDelegate callback) const {
    ask<"KXCoreLiteAPI_getUserProfile">(std::move(callback), _handle, &onUserProfile);
}

void KXCoreLiteAPI::getUserFriends(int offset, int limit, GetUsersDelegate callback) const {
    ask<"KXCoreLiteAPI_getUserFriends">(std::move(callback), _handle, offset, limit, &onUsers);
}

void KXCoreLiteAPI::getGameFriends(int offset, int limit, GetUsersDelegate callback) const {
    ask<"KXCoreLiteAPI_getGameFriends">(std::move(callback), _handle, offset, limit, &onUsers);
}

void KXCoreLiteAPI::getNonGameFriends(GetUsersDelegate callback) const {
    ask<"KXCoreLiteAPI_getNonGameFriends">(std::move(callback), _handle, &onUsers);
}

void KXCoreLiteAPI::getProfiles(const StringList& userIdList, GetUsersDelegate callback) const {
    ask<"KXCoreLiteAPI_getProfiles">(std::move(callback), _handle, userIdList.handle(), &onUsers);
}

} // namespace KXCoreLite
