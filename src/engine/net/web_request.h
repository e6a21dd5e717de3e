#pragma once

#include "engine/net/http.h"

#include <memory>

namespace Engine {

struct Exchange;

/// One http(s) or file:// request. It starts when constructed, runs on the network thread and is aborted
/// when destroyed. Certificates and host names are always checked; no proxy, cache or kept connection is
/// used; a request that moves no data for a minute fails. Use one object from one thread.
///
///     WebRequest request(url);
///     co_await request;
///     if (request.ok()) use(request.body());
class WebRequest {
public:
    explicit WebRequest(std::string url, WebOptions options = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { abort(); }

    bool isDone() const;
    bool keepWaiting() const { return !isDone(); }
    /// The share of the answer received, from 0 to 1; 0 while its size is unknown.
    float progress() const;
    /// Ends a running request at once as a failure. Does nothing to one that is done.
    void abort();

    /// Empty until the request is done.
    const WebResponse& response() const;
    bool ok() const { return isDone() && response().failure == WebFailure::None; }
    int status() const { return response().status; }
    const std::string& error() const { return response().error; }
    const std::string& body() const { return response().body; }

    /// Later requests trust these PEM certificates in place of the system's; empty goes back to the system's.
    static void trustOnly(std::string pem);
    /// Later requests also put the server's certificate to `check`.
    static void setCertificateCheck(CertificateCheck check);

private:
    std::shared_ptr<Exchange> _exchange;
};

} // namespace Engine
