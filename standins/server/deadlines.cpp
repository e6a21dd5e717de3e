#include "standins/server/deadlines.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

namespace Standins {

Deadlines::Deadlines(SSL_CTX& tls) : _watcher([this] { cutOffLateOnes(); }) {
    SSL_CTX_set_app_data(&tls, this);
    SSL_CTX_set_info_callback(&tls, [](const SSL* connection, int where, int) {
        // A renegotiation starts another handshake, which changes nothing.
        if ((where & SSL_CB_HANDSHAKE_START) != 0 && !SSL_get_ex_data(connection, slot()))
            static_cast<Deadlines*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)))->watch(*connection);
    });
}

Deadlines::~Deadlines() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_one();
    _watcher.join();
}

int Deadlines::slot() {
    // A connection is freed before its socket is closed, so the watcher never cuts off a socket reused.
    static const int slot = SSL_get_ex_new_index(
        0, nullptr, nullptr, nullptr,
        [](void* connection, void* deadlines, CRYPTO_EX_DATA*, int, long, void*) {
            if (deadlines)
                static_cast<Deadlines*>(deadlines)->forget(*static_cast<const SSL*>(connection));
        });
    return slot;
}

void Deadlines::watch(const SSL& connection) {
    // The library hands its connection to the callback as const, but it is ours to mark.
    SSL_set_ex_data(const_cast<SSL*>(&connection), slot(), this);
    {
        const std::scoped_lock lock(_mutex);
        _watched[&connection] = {SSL_get_fd(&connection), Clock::now() + kHeaders};
    }
    _changed.notify_one();
}

void Deadlines::headersCame(const SSL& connection) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _watched.find(&connection); found != _watched.end())
        found->second.due = Clock::now() + kBody;
}

void Deadlines::forget(const SSL& connection) {
    const std::scoped_lock lock(_mutex);
    _watched.erase(&connection);
}

void Deadlines::cutOffLateOnes() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        auto next = Clock::time_point::max();
        for (auto entry = _watched.begin(); entry != _watched.end();)
            if (const auto [socket, due] = entry->second; due > Clock::now()) {
                next = std::min(next, due);
                ++entry;
            } else {
                // Its thread then reads the end of the input, and lets the connection go.
                ::shutdown(socket, SHUT_RD);
                entry = _watched.erase(entry);
            }
        if (_watched.empty())
            _changed.wait(lock);
        else
            _changed.wait_until(lock, next);
    }
}

} // namespace Standins
