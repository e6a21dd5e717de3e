/*
 * Sends server calls through the shell and sorts each outcome into success or a failure with a
 * title and a message. `LoadApi` lets the caller fill in a connector, counts the attempt and
 * starts it; the answer then goes through `classify` to the caller's callback. The count is what
 * `WaitLoadingApi` watches, and the error flag and last status code are shared by all calls.
 */
#include "data/request_template.h"

#include "common/utils/debug.h"
#include "data/const.h"
#include "data/net/api_connecter.h"
#include "data/pomu_data.h"
#include "engine/core/log.h"

#include <limits>

namespace Kavo::Pomu::App {
namespace {

using Kavo::Common::Net::ApiSecConnecter;
using Read = Kavo::Common::Utils::ExtensionDictionary;

constexpr int kLastGoodStatus = 299;
constexpr const char* kTransportError = "通信エラー";

/// None for a "status_code" that is not a 32-bit whole number, which must not pass for 0.
std::optional<int> statusCodeOf(const Record& answer) {
    // A missing code means success, and 0 does too. The size is checked as a double before
    // narrowing, because 4294967296 cut to 32 bits would become 0 and pass for success.
    const Engine::Json& code = Read::GetValue(answer, Const::API_KEY_STATUS_CODE);
    if (code.is_null())
        return 0;
    if (!code.is_number_integer() || std::abs(code.get<double>()) > std::numeric_limits<int>::max())
        return std::nullopt;
    return code.get<int>();
}

bool passes(const RequestTemplate::Inspect& inspect, const Record& answer) {
    try {
        inspect(answer);
        return true;
    } catch (const std::exception& fault) {
        Engine::Log::error(std::string("The server's answer cannot be used: ") + fault.what());
        return false;
    }
}

} // namespace

void RequestTemplate::LoadApi(const Setup& setup_cb, Loaded loaded_cb, Inspect inspect_cb) {
    RequestTemplate* shell = _shell.get();
    if (!shell)
        return;
    ApiSecConnecter::OrvikApiKey = Kavo::Common::Net::ApiConnecter::OrvikApiKey = PomuData::orvikAPIKey();
    ApiSecConnecter& connecter = ApiSecConnecter::Create();
    connecter.setTokenUrl(Const::AUTH_TOKEN_API);
    // A call that is called off leaves the count and the error flag as they were, and `loaded_cb`
    // does not run.
    if (!setup_cb(connecter)) {
        connecter.object().destroyNow();
        return;
    }
    shell->_loadApiIsError = false;
    ++shell->_loadApiCnt;
    connecter.ConnectAndStart({shell, [=](int status, const Engine::HttpHeaders&, const Record& answer) {
                                   // Counted down before the callback runs, so a retry started
                                   // from there is counted afresh.
                                   --shell->_loadApiCnt;
                                   shell->classify(status, answer, loaded_cb, inspect_cb);
                               }});
}

Engine::Routine RequestTemplate::WaitLoadingApi() {
    co_await Engine::Until{[] { return !_shell || _shell->_loadApiCnt <= 0; }};
}

void RequestTemplate::classify(int status, const Record& answer, const Loaded& loaded_cb,
                               const Inspect& inspect_cb) {
    const std::optional<int> code = answer ? statusCodeOf(answer) : std::nullopt;
    _statusCode = code.value_or(0);

    std::string title;
    std::string message;
    // The inspection runs only for code 0 with a good HTTP status; if it throws, the answer is
    // treated like a transport error.
    if (status > kLastGoodStatus || !code || (*code == 0 && !passes(inspect_cb, answer))) {
        title = Debug::isDebugBuild ? std::to_string(status) : kTransportError;
        message = Debug::isDebugBuild ? Engine::httpStatusName(status) : kTransportError;
    } else if (*code >= 1 && *code <= Const::API_ERROR_STATUS_CODE_MAX) {
        title = std::to_string(*code);
        message = Read::GetStr(answer, Const::API_KEY_STATUS_MESSAGE);
        if (message.empty())
            message = PomuData::messageText(*code);
    }
    // Both failure branches set a title that is never empty. A code outside 1 to
    // `API_ERROR_STATUS_CODE_MAX` sets none and counts as ok here, so callers must look at
    // `StatusCode` for it.
    const bool ok = title.empty();
    // Added to the flag rather than assigned, so a later success does not hide the failure of
    // another attempt; only starting a new attempt clears it.
    _loadApiIsError |= !ok;
    loaded_cb(ok, title, message, answer);
}

} // namespace Kavo::Pomu::App
