/*
 * Holds the callbacks that the caller registers, and uses them to report failures and to allocate
 * text results. They are process-wide and atomic, so one thread may replace them while another
 * reads.
 */
#include "standins/loginkit/boundary.h"

#include <cstring>

namespace Standins::Kit {
namespace {

std::atomic<KitFailureCallback> onFailure;
std::atomic<KitArgumentFailureCallback> onArgumentFailure;
std::atomic<KitStringCallback> makeString;

} // namespace

std::atomic<int32_t> liveObjects;

void report(const std::exception& failure) {
    // The `invalid_argument` for a null object is a `logic_error` and goes to the argument
    // callback. Other failures, or all when that callback is unset, go to the general one; without
    // it they are dropped.
    const KitArgumentFailureCallback blameArgument = onArgumentFailure;
    if (blameArgument && dynamic_cast<const std::logic_error*>(&failure))
        blameArgument(failure.what(), "argument");
    else if (const KitFailureCallback callback = onFailure)
        callback(failure.what());
}

char* copyOut(const Text& text) {
    if (!text)
        return nullptr;
    // Read once, so that the test and the call use the same pointer.
    const KitStringCallback callback = makeString;
    return callback ? callback(text->c_str()) : strdup(text->c_str());
}

} // namespace Standins::Kit

using namespace Standins;

void SWIGRegisterExceptionCallbacks_KXCoreLite(KitFailureCallback callback) {
    Kit::onFailure = callback;
}

void SWIGRegisterExceptionArgumentCallbacks_KXCoreLite(KitArgumentFailureCallback callback) {
    Kit::onArgumentFailure = callback;
}

void SWIGRegisterStringCallback_KXCoreLite(KitStringCallback callback) {
    Kit::makeString = callback;
}

int32_t KXCoreLite_liveObjects() {
    return Kit::liveObjects;
}
