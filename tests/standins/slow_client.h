#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace Standins {

/// A connection to the server that takes its time. With a TLS context it shakes hands and begins a request,
/// then sends whatever lines it is given; without, it never says a word.
class SlowClient {
public:
    SlowClient(int port, SSL_CTX* tls) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in loopback{.sin_family = AF_INET,
                                   .sin_port = htons(port),
                                   .sin_addr = {htonl(INADDR_LOOPBACK)},
                                   .sin_zero = {}};
        // The server may not keep it waiting: it has a thread for every connection.
        const timeval patience{.tv_sec = 1, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        _started = ::connect(_socket, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback) == 0;
        if (!tls || !_started)
            return;
        _tls = SSL_new(tls);
        _started = SSL_set_fd(_tls, _socket) == 1 && SSL_connect(_tls) == 1 && send("GET / HTTP/1.1");
    }
    SlowClient(const SlowClient&) = delete;
    ~SlowClient() {
        SSL_free(_tls);
        ::close(_socket);
    }

    bool started() const { return _started; }

    bool send(std::string line) {
        line += "\r\n";
        return _tls && SSL_write(_tls, line.data(), static_cast<int>(line.size())) > 0;
    }

    /// The server has hung up.
    bool cutOff() const {
        pollfd ended{.fd = _socket, .events = POLLRDHUP, .revents = 0};
        return ::poll(&ended, 1, 0) == 1;
    }

private:
    int _socket;
    SSL* _tls = nullptr;
    bool _started = false;
};

} // namespace Standins
