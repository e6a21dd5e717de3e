#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace Standins {

struct Request {
    std::string method;
    /// Without the query, such as "/api/auth", "/api/boot/" or "/assets/Android/Android".
    std::string path;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The deciphered body of a game call; empty for anything else.
    std::string plain;
    /// The query's values, by key.
    std::multimap<std::string, std::string> query;

    /// Empty when there is no such header.
    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::map<std::string, std::string> headers;
};

/// What a test makes go wrong with one request, such as `Fault{.httpStatus = 500}`. The default is nothing.
struct Fault {
    /// Waits this long first, or until the server stops.
    std::chrono::milliseconds stall{0};

    // With one of these three the request is not carried out.
    bool drop = false;
    int httpStatus = 0;
    /// Answers a game call with this "status_code".
    int refusal = 0;

    // With these it is, and then its answer suffers.
    bool dropAnswer = false;
    /// Changes the answer's body; a game call's before it is enciphered.
    std::function<std::string(std::string body)> rewrite;
    /// Flips a bit of the body as it goes on the wire.
    bool tamper = false;
};

/// Runs on the server's threads, one request at a time.
using FaultHook = std::function<Fault(const Request&)>;

} // namespace Standins
