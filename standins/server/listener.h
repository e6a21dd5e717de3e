#pragma once

#include "standins/server/http.h"

#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace Standins {

class Deadlines;

/// HTTPS on loopback, for as long as it lives.
class Listener {
public:
    /// Called on several threads at once. Giving no response drops the connection; throwing answers 500.
    using Handler = std::function<std::optional<Response>(Request)>;

    /// Port 0 takes a free one. Throws when it cannot listen.
    Listener(int port, const std::string& identity, Handler handler);
    /// Waits for the requests under way.
    ~Listener();

    int port() const { return _port; }
    /// Connections wait until this is called.
    void serve();

private:
    std::unique_ptr<httplib::SSLServer> _server;
    std::unique_ptr<Deadlines> _deadlines;
    int _port = 0;
    std::thread _thread;
};

} // namespace Standins
