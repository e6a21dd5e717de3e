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

/// The loading threads, started as they are needed.
class Pool {
public:
    ~Pool() { finish(); }

    void finish() {
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(_mutex);
            _closing = true;
            _queue.clear();
            threads.swap(_threads);
        }
        _wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        const std::scoped_lock lock(_mutex);
        _closing = false;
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

Pool& pool() {
    static Pool pool;
    return pool;
}

} // namespace

void runInBackground(std::function<void()> work) {
    pool().add(std::move(work));
}

void finishBackgroundWork() {
    pool().finish();
}

} // namespace Engine
