#pragma once

#include "engine/routine/routine.h"

namespace Engine {

/// A routine that has been started. Dropping the task leaves the routine running; awaiting it waits for
/// its end, however that comes.
class Task {
public:
    struct State;

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool running() const;
    bool keepWaiting() const { return running(); }
    /// Ends the routine and runs its destructors: at once, or when its current step is over.
    void stop() const;

    std::shared_ptr<State> state() const { return _state.lock(); }

private:
    std::weak_ptr<State> _state;
};

/// Steps the started routines once a frame, oldest first. Game code starts them with `Component::start`.
namespace Runner {

Task add(Routine routine);
/// Runs a new task's first step now; its second comes in the next frame.
void stepNow(const Task& task);
void stepAll();
std::size_t count();

/// Turns true when the task whose step is running gets stopped.
const bool& currentTaskStopped();

} // namespace Runner

} // namespace Engine
