#pragma once

#include "signin/kit/entries.h"

#include <atomic>
#include <memory>

namespace KXCoreLite {

/// The address of a kit object, owned or borrowed. An owner deletes the object through the entry `Delete`
/// exactly once, whichever thread disposes first. A borrower is valid only while the object's owner lives.
template <EntryName Delete>
class Proxy {
public:
    Proxy(void* handle, bool ownsHandle) : _handle(handle), _ownsHandle(ownsHandle) {}
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    virtual ~Proxy() { Proxy::Dispose(); }

    virtual void Dispose() {
        if (void* handle = _handle.exchange(nullptr); handle && _ownsHandle)
            Kit::call<Delete>(handle);
    }

    /// Null once disposed.
    void* handle() const { return _handle; }
    static void* getCPtr(const Proxy* proxy) { return proxy ? proxy->handle() : nullptr; }

private:
    std::atomic<void*> _handle;
    const bool _ownsHandle;
};

constexpr bool kOwned = true;
constexpr bool kBorrowed = false;

/// A copy of a kit object that may outlast the callback that brought it; empty when the kit gave none.
template <class T>
using Copy = std::shared_ptr<const T>;

template <class T>
Copy<T> copyOf(void* handle) {
    return handle ? std::make_shared<const T>(T(handle, kBorrowed)) : nullptr;
}

} // namespace KXCoreLite
