#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace KXCoreLite {

/// Actions posted from any thread and run, in order, on one. Two lists take turns, so a drain allocates
/// nothing and holds no lock while an action runs.
class ConcurrentQueue {
public:
    using Action = std::function<void()>;

    ConcurrentQueue();

    void Enqueue(Action action);
    /// Runs what was posted before the call; what is posted meanwhile waits for the next one.
    void ExecuteAll(void (*unhandledExceptionCallback)(const std::exception&));

private:
    std::mutex _gate;
    std::vector<Action> _waiting;
    std::vector<Action> _running;
};

} // namespace KXCoreLite
