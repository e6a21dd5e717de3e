#pragma once

#include "engine/core/callback.h"
#include "signin/kit/error.h"

namespace KXCoreLite {

/// Hears the outcome of an authorisation check on the kit's thread. It must outlive the check.
class IsAuthValidListener : public Proxy<"delete_IsAuthValidListener"> {
public:
    IsAuthValidListener();

    /// `error` is borrowed, and null when the kit gives none.
    virtual void onIsAuthValidAsyncComplete(bool isValid, const Error* error);
};

/// A listener that passes its one outcome on to the main thread, and lives until then.
class IsAuthValidDelegator : public IsAuthValidListener {
public:
    using Action = Engine::Callback<void(bool isValid, Copy<Error> error)>;

    static IsAuthValidDelegator& Create(Action action) {
        return *new IsAuthValidDelegator(std::move(action));
    }

    void onIsAuthValidAsyncComplete(bool isValid, const Error* error) override;

private:
    explicit IsAuthValidDelegator(Action action) : m_Action(std::move(action)) {}

    Action m_Action;
};

} // namespace KXCoreLite
