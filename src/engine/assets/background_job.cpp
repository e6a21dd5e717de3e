#include "engine/assets/background_job.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct Errand {
    std::function<void()> work;
    Application::Errand counted;
};

/// The loading threads. At exit it skips what waits and lets the work under way finish.
class Pool {
public:
    ~Pool() {
        {
            const std::scoped_lock lock(_mutex);
            _closing = true;
            _queue.clear();
        }
        _wake.notify_all();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void add(std::function<void()> work) {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back({std::move(work), {}});
            if (_threads.size() < std::size_t{kBackgroundThreads})
                _threads.emplace_back([this] { serve(); });
        }
        _wake.notify_one();
    }

private:
    void serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _closing || !_queue.empty(); });
            if (_queue.empty())
                return;
            const Errand errand = std::move(_queue.front());
            _queue.pop_front();
            lock.unlock();
            errand.work();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Errand> _queue;
    std::vector<std::thread> _threads;
    bool _closing = false;
};

} // namespace

void runInBackground(std::function<void()> work) {
    static Pool pool;
    pool.add(std::move(work));
}

} // namespace Engine
