#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace Testing {

/// A test's own HTTP host on a loopback port, which answers every GET with `route` on a thread of its own
/// until it is stopped or goes. Declare it after what `route` reads.
class LoopbackHost {
public:
    explicit LoopbackHost(httplib::Server::Handler route) {
        // Else a stop waits for the connections that are kept open.
        _server.set_keep_alive_max_count(1);
        _server.Get(".*", std::move(route));
        _address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;
    ~LoopbackHost() { stop(); }

    /// Such as "http://127.0.0.1:40000", without a slash at the end.
    const std::string& address() const { return _address; }
    void stop() { _server.stop(); }

private:
    httplib::Server _server;
    std::string _address;
    std::jthread _thread;
};

} // namespace Testing
