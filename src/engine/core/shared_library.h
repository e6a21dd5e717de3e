#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

namespace Engine {

struct MissingEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The address of `entry` in the shared library `library` ("x" is libx.so), which is looked for beside the
/// executable and then where the system keeps libraries, and stays loaded. Throws MissingEntry,
/// naming the entry, when either is missing.
void* findLibraryEntry(const std::string& library, const std::string& entry);

/// A function of a shared library, looked up at its first call and kept; a failed lookup throws and is
/// tried again at the next call. Safe from any thread.
template <class Signature>
class LibraryEntry;

template <class Result, class... Args>
class LibraryEntry<Result(Args...)> {
public:
    constexpr LibraryEntry(const char* library, const char* entry) : _library(library), _entry(entry) {}

    Result operator()(Args... args) const {
        void* address = _address;
        if (!address)
            _address = address = findLibraryEntry(_library, _entry);
        return reinterpret_cast<Result (*)(Args...)>(address)(args...);
    }

private:
    const char* _library;
    const char* _entry;
    mutable std::atomic<void*> _address = nullptr;
};

} // namespace Engine
