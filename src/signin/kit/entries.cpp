#include "signin/kit/entries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace KXCoreLite {
namespace {

/// The kit reports a failure on the calling thread, before the call returns. A plain array, because kit
/// objects are still released after the thread's destructors have run.
thread_local char pendingFailure[256];

void onArgumentFailure(const char* message, const char* parameter) {
    std::snprintf(pendingFailure, sizeof pendingFailure, parameter ? "%s (%s)" : "%s",
                  message && *message ? message : "The login kit failed", parameter);
}

void onFailure(const char* message) {
    onArgumentFailure(message, nullptr);
}

char* makeText(const char* text) {
    return text ? strdup(text) : nullptr;
}

template <class Function>
void registerCallback(const char* entry, Function* callback) {
    Engine::LibraryEntry<void(Function*)>(Kit::kLibrary, entry)(callback);
}

} // namespace

void KXCoreLitePINVOKE::beginCall() {
    [[maybe_unused]] static const bool registered = [] {
        registerCallback("SWIGRegisterExceptionCallbacks_KXCoreLite", onFailure);
        registerCallback("SWIGRegisterExceptionArgumentCallbacks_KXCoreLite", onArgumentFailure);
        registerCallback("SWIGRegisterStringCallback_KXCoreLite", makeText);
        return true;
    }();
    pendingFailure[0] = '\0';
}

void KXCoreLitePINVOKE::raiseFailure() {
    if (pendingFailure[0] != '\0')
        throw KitFailure(pendingFailure);
}

Text KXCoreLitePINVOKE::take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return peek(text);
}

} // namespace KXCoreLite
