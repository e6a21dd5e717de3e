#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Standins {

/// Threads for the server's connections, started as they are needed, so that each connection is taken up at
/// once while fewer than `most` are open.
class Workers : public httplib::TaskQueue {
public:
    explicit Workers(std::size_t most) : _most(most) {}

    void enqueue(std::function<void()> job) override;
    /// Waits for the jobs queued.
    void shutdown() override;

private:
    void work();

    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    bool _stopping = false;
};

} // namespace Standins
