#pragma once

#include "engine/core/application.h"
#include "engine/net/http.h"

#include <atomic>
#include <mutex>

namespace Engine {

/// Whom a request trusts.
struct Trust {
    std::string pem;
    CertificateCheck check;
};

/// What a WebRequest shares with the network thread. It outlives whichever lets go first.
struct Exchange {
    Exchange(std::string url, WebOptions options, Trust trust)
        : url(std::move(url)), options(std::move(options)), trust(std::move(trust)) {}

    /// Publishes the outcome. The first caller wins, so an answer that races an abort changes nothing.
    void finish(WebResponse outcome) {
        std::call_once(finished, [&] {
            response = std::move(outcome);
            done.store(true, std::memory_order_release);
            errand.reset();
        });
    }

    void fail(WebFailure failure, std::string error, int status = 0) {
        finish({failure, std::move(error), status, url, {}, {}});
    }

    const std::string url;
    const WebOptions options;
    const Trust trust;
    std::optional<Application::Errand> errand{std::in_place};
    std::atomic<float> progress = 0;
    std::once_flag finished;
    std::atomic<bool> done = false;
    WebResponse response; ///< Read only once `done` is seen.
};

} // namespace Engine
