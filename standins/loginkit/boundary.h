#pragma once

#include "standins/loginkit/objects.h"

#include <atomic>
#include <stdexcept>

/// What every entry does at the library's edge, which no exception may cross.
namespace Standins::Kit {

extern std::atomic<int32_t> liveObjects;

/// Tells the caller's registered callback.
void report(const std::exception& failure);

/// A text result for the caller to free.
char* copyOut(const Text& text);

/// Runs an entry's work. After a failure, which is reported, the result is zero.
template <typename Work>
auto guarded(Work work) noexcept -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& failure) {
        report(failure);
        return decltype(work())();
    }
}

template <typename Object>
Object& as(void* address) {
    if (!address)
        throw std::invalid_argument("null object");
    return *static_cast<Object*>(address);
}

inline std::string text(const char* address) {
    if (!address)
        throw std::invalid_argument("null text");
    return address;
}

/// Runs an entry's work on the object at `address`.
template <typename Object, typename Work>
auto with(void* address, Work work) noexcept {
    return guarded([&] { return work(as<Object>(address)); });
}

/// A new object for the caller to delete.
template <typename Object>
void* create(Object object = {}) {
    ++liveObjects;
    return new Object(std::move(object));
}

template <typename Object>
void* clone(void* other) noexcept {
    return with<Object>(other, create<Object>);
}

template <typename Object>
void destroy(void* address) noexcept {
    if (address)
        --liveObjects;
    delete static_cast<Object*>(address);
}

} // namespace Standins::Kit
