#pragma once

#include "common/utils/extension_dictionary.h"
#include "engine/net/web_request.h"

namespace Kavo::Common::Net {

enum class ContentType { JSON = 0, TEXT = 1 };

struct ContentTypeExt {
    static const char* String(ContentType value) {
        return value == ContentType::JSON ? "application/json" : "application/text";
    }
};

/// One leg of a server call: a POST with a deadline, awaited by a routine. With a token, even an empty
/// one, body and answer are enciphered. The answer is deciphered and parsed on the network thread.
class SecWWW {
public:
    using Token = std::optional<std::string>;

    /// Seconds of real time from construction to the deadline.
    static constexpr double TIMEOUT = 15;
    // From the settings; they must match the server's.
    static inline std::string HMAC_KEY;
    static inline std::string AES_KEY;
    static inline std::string AES_IV;
    /// The key that `RemoteCertificateValidation` pins.
    static inline std::string PUB_KEY;

    SecWWW(const std::string& url, const std::string& postStr, const Token& token);
    SecWWW(const std::string& url, const std::string& postStr, const std::string& user,
           const std::string& password, const Token& token);

    /// Aborts the request when the deadline has passed.
    bool keepWaiting();
    bool IsCompleted() const { return !_request || _request->isDone(); }
    double TimeoutTime() const { return _timeoutTime; }
    void setTimeoutTime(double time) { _timeoutTime = time; }

    // The outcome, once waiting is over.
    /// Empty unless the leg failed.
    const std::string& error() const { return response().error; }
    /// 401 when connecting or sending failed; 0 when the answer broke off or never came.
    int StatusCode() const;
    const Engine::HttpHeaders& ResponseHeaders() const { return response().headers; }
    const std::string& text() const { return response().body; }
    /// The JSON object in `text`; empty when it holds none.
    Utils::Record answer() const { return _request && _request->ok() ? *_answer : nullptr; }

    static std::string UserAgent();
    /// Asked about every later request of the process, after the standard checks. None changes nothing.
    static void setCerrtificateCallback(Engine::CertificateCheck check);
    static const Engine::CertificateCheck& CerrtificateCallback() { return _certificateCallback; }
    /// A certificate callback that accepts only `PUB_KEY`.
    static bool RemoteCertificateValidation(const Engine::Certificate& certificate);

private:
    static Engine::WebOptions CreateRequest(const Token& token);
    static Engine::WebOptions CreateRequestBasicAuth(const std::string& user, const std::string& password,
                                                     const Token& token);
    void SetupSecWWW(const std::string& url, Engine::WebOptions request, const std::string& postStr,
                     const Token& token);
    const Engine::WebResponse& response() const { return _request ? _request->response() : _unsent; }

    static inline Engine::CertificateCheck _certificateCallback;

    double _timeoutTime = -1;
    std::optional<Engine::WebRequest> _request;
    Engine::WebResponse _unsent; ///< Why there is no request.
    /// Written by the network thread, which may still hold it after an abort.
    std::shared_ptr<Utils::Record> _answer = std::make_shared<Utils::Record>();
};

} // namespace Kavo::Common::Net
