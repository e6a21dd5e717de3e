#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Header lines in order; a name may come more than once.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of the header `name`, compared without regard to case.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

/// "Not Found" for 404; the number itself for a status without a name.
std::string httpStatusName(int status);

/// How far a failed request got.
enum class WebFailure {
    None,
    Refused, ///< Never started: the address or a header cannot be used.
    Send,    ///< Connecting, checking the certificate or writing the body.
    Receive, ///< Reading the answer, or the answer is too large.
    Status,  ///< The server answered with a status of 400 or more.
    Aborted,
};

struct WebResponse {
    WebFailure failure = WebFailure::None;
    std::string error; ///< Empty exactly when `failure` is None.
    int status = 0;    ///< 0 until a server has answered; 200 for a file that was read.
    std::string url;   ///< Where the answer came from, after redirects.
    HttpHeaders headers;
    std::string body; ///< Empty after a failure.
};

struct WebOptions {
    /// With a body the request is a POST, without one a GET. Only a GET follows redirects.
    std::optional<std::string> body = {};
    /// A header with an empty value is not sent, even if it would be by default.
    HttpHeaders headers = {};
    /// A larger answer fails the request.
    std::size_t maxSize = std::size_t{64} << 20;
    /// Lets the address be a file:// one. Leave it off for an address that came from outside.
    bool allowFiles = false;
    /// Runs on the network thread when an answer has arrived, before the request counts as done: the
    /// place for work too slow for a frame. An exception fails the request.
    std::function<void(WebResponse&)> postProcess = {};
};

/// What a server showed of itself.
struct Certificate {
    std::string publicKey; ///< Upper-case hexadecimal.
};

/// Runs on the network thread before anything is sent; false fails the request. It is asked only
/// about certificates that passed the standard checks, so it can refuse more and never less.
using CertificateCheck = std::function<bool(const Certificate&)>;

} // namespace Engine
