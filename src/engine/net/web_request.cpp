/*
 * Connects a caller's request object with the network thread through a shared Exchange. The
 * constructor fills it with the address, the options and a copy of the current trust and hands it
 * over; the caller then polls `done` and reads the response after that.
 */
#include "engine/net/web_request.h"

#include "engine/net/exchange.h"
#include "engine/net/network_thread.h"

namespace Engine {
namespace {

std::mutex trustMutex;
Trust trust;

// Copied under the lock, so later changes of trust do not reach a request that has already
// started.
Trust currentTrust() {
    const std::lock_guard lock(trustMutex);
    return trust;
}

} // namespace

WebRequest::WebRequest(std::string url, WebOptions options)
    : _exchange(std::make_shared<Exchange>(std::move(url), std::move(options), currentTrust())) {
    NetworkThread::instance().start(_exchange);
}

bool WebRequest::isDone() const {
    // Acquire ordering makes whatever was written before a releasing store of `done` visible here,
    // so the response can be read without a lock.
    return _exchange->done.load(std::memory_order_acquire);
}

float WebRequest::progress() const {
    return isDone() ? 1.0F : _exchange->progress.load();
}

void WebRequest::abort() {
    if (isDone())
        return;
    _exchange->fail(WebFailure::Aborted, "The request was aborted");
    NetworkThread::instance().wake();
}

const WebResponse& WebRequest::response() const {
    static const WebResponse kPending;
    return isDone() ? _exchange->response : kPending;
}

void WebRequest::trustOnly(std::string pem) {
    const std::lock_guard lock(trustMutex);
    trust.pem = std::move(pem);
}

void WebRequest::setCertificateCheck(CertificateCheck check) {
    const std::lock_guard lock(trustMutex);
    trust.check = std::move(check);
}

} // namespace Engine
