#pragma once

#include "standins/server/local_server.h"

#include <mutex>

namespace Testing {

/// Makes one of the server's requests go wrong, chosen by its number.
class Saboteur {
public:
    using Filter = std::function<bool(const std::string& path)>;

    explicit Saboteur(Standins::LocalServer& server) : _server(server) {}
    Saboteur(const Saboteur&) = delete;
    ~Saboteur() { disarm(); }

    /// Of the coming requests that `counts`, the first is number 1.
    void arm(int number, Standins::Fault fault, Filter counts) {
        _server.setFaultHook([=, this, seen = 0](const Standins::Request& request) mutable {
            if (!counts(request.path) || ++seen != number)
                return Standins::Fault{};
            const std::scoped_lock lock(_mutex);
            _victim = request.path;
            return fault;
        });
    }

    void disarm() { _server.setFaultHook({}); }

    /// The path of the request that went wrong; empty until one has.
    std::string victim() const {
        const std::scoped_lock lock(_mutex);
        return _victim;
    }

private:
    Standins::LocalServer& _server;
    mutable std::mutex _mutex;
    std::string _victim;
};

} // namespace Testing
