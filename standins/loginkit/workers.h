#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace Standins::Kit {

/// The kit's threads. Destruction stops the jobs under way, waits for them and drops the rest.
class Workers {
public:
    using Job = std::function<void(std::stop_token)>;

    Workers();

    void add(Job job);
    /// While paused, no job starts.
    void setPaused(bool paused);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
    bool _paused = false;
    std::vector<std::jthread> _threads;
};

} // namespace Standins::Kit
