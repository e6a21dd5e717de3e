/*
 * Runs jobs on threads that share one queue under one mutex, adding a thread when the waiting jobs
 * outnumber the idle threads.
 */
#include "standins/server/workers.h"

namespace Standins {

void Workers::enqueue(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        // A notified thread still counts as idle until it holds the mutex again, so the idle are
        // compared with the queued jobs, not with zero.
        if (_jobs.size() > _idle && _threads.size() < _most)
            _threads.emplace_back([this] { work(); });
    }
    _queued.notify_one();
}

void Workers::shutdown() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _queued.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void Workers::work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _queued.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        --_idle;
        // The wait ends without a job only when stopping, so queued jobs are run before a thread
        // leaves.
        if (_jobs.empty())
            return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Standins
