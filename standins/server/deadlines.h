#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

struct ssl_st;
struct ssl_ctx_st;

namespace Standins {

/// Cuts off the connections whose requests are slow to come, so that slow or idle clients hold the server's
/// threads for a few seconds at most. Each connection is watched from the start of its TLS handshake.
class Deadlines {
public:
    using Clock = std::chrono::steady_clock;
    /// For the handshake and the request's headers.
    static constexpr std::chrono::seconds kHeaders{5};
    /// For the body, once the headers have come.
    static constexpr std::chrono::seconds kBody{30};

    /// Watches the connections of `tls`, which must not outlive this.
    explicit Deadlines(ssl_ctx_st& tls);
    Deadlines(const Deadlines&) = delete;
    ~Deadlines();

    /// The request's headers have come.
    void headersCame(const ssl_st& connection);
    /// The request has come whole.
    void requestCame(const ssl_st& connection) { forget(connection); }

private:
    struct Watched {
        int socket;
        Clock::time_point due;
    };

    /// Where a connection keeps its watcher, which forgets it when it is freed.
    static int slot();

    void watch(const ssl_st& connection);
    void forget(const ssl_st& connection);
    void cutOffLateOnes();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<const ssl_st*, Watched> _watched;
    bool _stopping = false;
    std::thread _watcher;
};

} // namespace Standins
