#pragma once

#include "engine/net/exchange.h"

#include <memory>
#include <thread>

namespace Engine {

/// The one thread that moves every request along. It starts with the first request.
class NetworkThread {
public:
    static NetworkThread& instance();
    ~NetworkThread();

    void start(std::shared_ptr<Exchange> exchange);
    /// Makes the thread look at its exchanges now, to let go of the aborted ones.
    void wake();

private:
    NetworkThread();
    void run();
    std::vector<std::shared_ptr<Exchange>> takeWaiting();

    void* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Exchange>> _waiting;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace Engine
