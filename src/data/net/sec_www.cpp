/*
 * Builds, sends and times one POST. A constructor prepares the headers, and `SetupSecWWW` sets the
 * deadline, enciphers the body if there is a token, and creates the request. The owner then polls
 * `keepWaiting` until it returns false, and reads the outcome. That outcome comes from `_request`
 * if one was created, otherwise from `_unsent`, so a call that could not start reads like one that
 * failed.
 */
#include "data/net/sec_www.h"

#include "common/utils/debug.h"
#include "data/net/crypto.h"
#include "data/net/wire_json.h"
#include "device/base64.h"
#include "device/system_info.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/core/time.h"

namespace Kavo::Common::Net {
namespace {

// 4 × 2^20 = 4,194,304 bytes.
constexpr std::size_t kMaxAnswerSize = std::size_t{4} << 20;
constexpr int kStatusNotSent = 401;

// Gives one byte for each character: "é", two bytes in UTF-8, becomes the single byte 0xE9, while
// "€" lies above 0xFF and becomes "?".
std::string latin1(std::string_view text) {
    std::string bytes;
    for (const char32_t character : Engine::decodeUtf8(text))
        bytes += character <= 0xFF ? static_cast<char>(character) : '?';
    return bytes;
}

} // namespace

SecWWW::SecWWW(const std::string& url, const std::string& postStr, const Token& token) {
    SetupSecWWW(url, CreateRequest(token), postStr, token);
}

SecWWW::SecWWW(const std::string& url, const std::string& postStr, const std::string& user,
               const std::string& password, const Token& token) {
    SetupSecWWW(url, CreateRequestBasicAuth(user, password, token), postStr, token);
}

Engine::WebOptions SecWWW::CreateRequest(const Token& token) {
    Engine::WebOptions request{.maxSize = kMaxAnswerSize};
    request.headers = {
        {"Accept", "*/*"},
        {"Content-Type", ContentTypeExt::String(token ? ContentType::TEXT : ContentType::JSON)},
        {"User-Agent", UserAgent()},
        {"Accept-Encoding", "identity"},
        {"Connection", "close"}};
    // The presence of a token decides, not its content: an empty one still sends the header, as
    // "Bearer" without a trailing space.
    if (token)
        request.headers.emplace_back("X-Authorization", token->empty() ? "Bearer" : "Bearer " + *token);
    return request;
}

Engine::WebOptions SecWWW::CreateRequestBasicAuth(const std::string& user, const std::string& password,
                                                  const Token& token) {
    Engine::WebOptions request = CreateRequest(token);
    // Both parts are needed; with either one empty the request goes out without this header.
    if (!user.empty() && !password.empty())
        request.headers.emplace_back("Authorization",
                                     "Basic " + Device::toBase64(latin1(user + ":" + password)));
    return request;
}

void SecWWW::SetupSecWWW(const std::string& url, Engine::WebOptions request, const std::string& postStr,
                         const Token& token) {
    _timeoutTime = Engine::Time::real() + TIMEOUT;
    // Returning without a request makes `IsCompleted` true at once, so nobody waits for the
    // deadline.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        _unsent.error = "Invalid url:" + url;
        Debug::LogError(_unsent.error);
        return;
    }
    try {
        request.body = token ? Crypto::Encrypt(postStr, *token, HMAC_KEY, AES_KEY, AES_IV) : postStr;
    } catch (const Engine::MissingEntry& missing) {
        _unsent.error = missing.what();
        Engine::Log::error(_unsent.error);
        return;
    }
    // Runs on the network thread and may outlast this object, so it captures copies and the shared
    // `_answer`, never `this`. The copied keys also keep a later change of settings from affecting
    // a call under way.
    request.postProcess = [token, salt = HMAC_KEY, key = AES_KEY, iv = AES_IV,
                           answer = _answer](Engine::WebResponse& response) {
        if (token)
            response.body = Crypto::Decrypt(response.body, *token, salt, key, iv);
        *answer = parseAnswer(response.body);
    };
    _request.emplace(url, std::move(request));
}

// `IsCompleted` is tested first because it also covers a missing request, which could not be
// aborted. It is read again afterwards, so waiting goes on until the request itself reports that
// it is done.
bool SecWWW::keepWaiting() {
    if (!IsCompleted() && Engine::Time::real() >= _timeoutTime)
        _request->abort();
    return !IsCompleted();
}

int SecWWW::StatusCode() const {
    return response().failure == Engine::WebFailure::Send ? kStatusNotSent : response().status;
}

std::string SecWWW::UserAgent() {
    return fmt::format("pomu/{} {}/{}", Engine::Application::kVersion, Device::deviceModel(),
                       Device::operatingSystem());
}

void SecWWW::setCerrtificateCallback(Engine::CertificateCheck check) {
    if (!check)
        return;
    // Copied before the move below, so that `CerrtificateCallback` can return it.
    _certificateCallback = check;
    Engine::WebRequest::setCertificateCheck(std::move(check));
}

bool SecWWW::RemoteCertificateValidation(const Engine::Certificate& certificate) {
    Debug::Log("SSL Policy Error: None"); // A certificate with any has been refused already.
    // With no key set, every certificate is refused.
    return !PUB_KEY.empty() && certificate.publicKey == PUB_KEY;
}

} // namespace Kavo::Common::Net
