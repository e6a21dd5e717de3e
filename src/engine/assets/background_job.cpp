/*
 * Runs queued work on two pools of up to three threads each, one joined at the end and one
 * detached. Threads sleep on their queue's condition until there is an errand or the queue closes.
 * Finishing swaps in a fresh queue, so work added later starts new threads.
 */
#include "engine/assets/background_job.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct Errand {
    std::function<void()> work;
    // Lives as long as the work beside it, so running or dropping the errand also ends the count.
    Application::Errand counted;
};

/// The loading threads, started as they are needed. Those that the end does not wait for share their queue,
/// so that they may go on once the pool is gone.
class Pool {
public:
    explicit Pool(bool waitedFor) : _waitedFor(waitedFor) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { finish(); }

    void finish() {
        std::shared_ptr<Queue> queue;
        std::vector<std::thread> threads;
        {
            const std::scoped_lock lock(_mutex);
            queue = std::exchange(_queue, std::make_shared<Queue>());
            threads.swap(_threads);
        }
        {
            const std::scoped_lock lock(queue->mutex);
            queue->closing = true;
            queue->errands.clear();
        }
        queue->wake.notify_all();
        // Neither lock is held here, so work under way can still add more while it is being
        // joined.
        for (std::thread& thread : threads)
            _waitedFor ? thread.join() : thread.detach();
    }

    void add(std::function<void()> work) {
        const std::scoped_lock lock(_mutex);
        {
            const std::scoped_lock queued(_queue->mutex);
            _queue->errands.push_back({std::move(work), {}});
        }
        // The first three calls start a thread each, even if one is idle; later ones share them.
        // The captured copy keeps the queue alive for a detached thread.
        if (_threads.size() < std::size_t{kBackgroundThreads})
            _threads.emplace_back([queue = _queue] { serve(*queue); });
        _queue->wake.notify_one();
    }

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Errand> errands;
        bool closing = false;
    };

    static void serve(Queue& queue) {
        std::unique_lock lock(queue.mutex);
        while (true) {
            queue.wake.wait(lock, [&] { return queue.closing || !queue.errands.empty(); });
            // Waking with nothing queued means that the queue is closing.
            if (queue.errands.empty())
                return;
            const Errand errand = std::move(queue.errands.front());
            queue.errands.pop_front();
            // The work runs unlocked, so that other threads can take errands and new ones can be
            // added meanwhile.
            lock.unlock();
            errand.work();
            lock.lock();
        }
    }

    const bool _waitedFor;
    std::mutex _mutex;
    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    std::vector<std::thread> _threads;
};

Pool& pool() {
    static Pool pool(true);
    return pool;
}

Pool& apart() {
    static Pool pool(false);
    return pool;
}

} // namespace

void runInBackground(std::function<void()> work) {
    pool().add(std::move(work));
}

void runApart(std::function<void()> work) {
    apart().add(std::move(work));
}

void finishBackgroundWork() {
    pool().finish();
    apart().finish();
}

} // namespace Engine
