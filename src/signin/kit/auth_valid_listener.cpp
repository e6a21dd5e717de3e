#include "signin/kit/auth_valid_listener.h"

#include "engine/core/log.h"
#include "signin/kit/main_thread.h"

namespace KXCoreLite {
namespace {

void onComplete(std::int32_t isValid, void* error, std::intptr_t listener) {
    Engine::Log::guarded("a login kit listener", [&] {
        const Error borrowed(error, kBorrowed);
        reinterpret_cast<IsAuthValidListener*>(listener)->onIsAuthValidAsyncComplete(
            isValid != 0, error ? &borrowed : nullptr);
    });
}

} // namespace

IsAuthValidListener::IsAuthValidListener() : Proxy(Kit::call<"new_IsAuthValidListener", void*>(), kOwned) {
    Kit::call<"IsAuthValidListener_director_connect">(handle(), &onComplete,
                                                      reinterpret_cast<std::intptr_t>(this));
}

void IsAuthValidListener::onIsAuthValidAsyncComplete(bool isValid, const Error* error) {
    Kit::checked<"IsAuthValidListener_onIsAuthValidAsyncComplete">(handle(), isValid, Error::getCPtr(error));
}

void IsAuthValidDelegator::onIsAuthValidAsyncComplete(bool isValid, const Error* error) {
    KXCoreLiteExt::Post([self = std::shared_ptr<IsAuthValidDelegator>(this), isValid,
                         copy = copyOf<Error>(Error::getCPtr(error))] { self->m_Action(isValid, copy); });
}

} // namespace KXCoreLite
