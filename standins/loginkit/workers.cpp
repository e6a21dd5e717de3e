#include "standins/loginkit/workers.h"

namespace Standins::Kit {

Workers::Workers() {
    constexpr int kThreads = 3;
    for (int count = 0; count < kThreads; ++count)
        _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(Job job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

void Workers::setPaused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
    _changed.notify_all();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return !_paused && !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job(stop);
        lock.lock();
    }
}

} // namespace Standins::Kit
