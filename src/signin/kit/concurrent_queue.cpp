#include "signin/kit/concurrent_queue.h"

namespace KXCoreLite {

ConcurrentQueue::ConcurrentQueue() {
    constexpr std::size_t kInitialSize = 10;
    _waiting.reserve(kInitialSize);
    _running.reserve(kInitialSize);
}

void ConcurrentQueue::Enqueue(Action action) {
    const std::lock_guard lock(_gate);
    _waiting.push_back(std::move(action));
}

void ConcurrentQueue::ExecuteAll(void (*unhandledExceptionCallback)(const std::exception&)) {
    {
        const std::lock_guard lock(_gate);
        _running.swap(_waiting);
    }
    for (const Action& action : _running) {
        try {
            action();
        } catch (const std::exception& error) {
            unhandledExceptionCallback(error);
        }
    }
    _running.clear();
}

} // namespace KXCoreLite
