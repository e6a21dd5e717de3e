/*
 * Serves files by address to a caller that asks again until there is an answer: a web address gets
 * one kept request, any other address an answer within the call.
 */
#include "device/web/downloads.h"

#include "device/web/address.h"

#include <algorithm>

namespace Device {
namespace {

Engine::WebResponse answerAtOnce(const std::string& address) {
    if (auto content = isDataAddress(address) ? contentOfDataAddress(address) : std::nullopt)
        return {.body = std::move(*content)};
    return {.failure = Engine::WebFailure::Refused, .error = "The address is not that of a web page"};
}

} // namespace

const Engine::WebResponse* Downloads::get(const std::string& address, std::size_t largest) {
    if (!isWebAddress(address)) {
        // Failures are kept too, so a damaged address is not decoded again.
        const auto [answer, isNew] = _immediate.try_emplace(address);
        if (isNew)
            answer->second = answerAtOnce(address);
        return &answer->second;
    }
    const Engine::WebOptions options{.headers = {{"User-Agent", _userAgent}}, .maxSize = largest};
    // For a request that already exists, `largest` has no effect.
    const Engine::WebRequest& request = _requests.try_emplace(address, address, options).first->second;
    return request.isDone() ? &request.response() : nullptr;
}

// True before any web request; immediate answers do not count.
bool Downloads::areDone() const {
    return std::ranges::all_of(_requests, [](const auto& entry) { return entry.second.isDone(); });
}

} // namespace Device
