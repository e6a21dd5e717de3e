/*
 * Keeps added routines in one list and steps them until they end. `add` only enters a routine;
 * `stepNow` or the next `stepAll` gives it its first step. Ending one raises its `stopped` flag,
 * and `stepAll` strikes out flagged entries after its round. A `Task` points weakly at its entry,
 * so one whose entry has gone reads as not running.
 */
#include "engine/routine/runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <vector>

namespace Engine {

struct Task::State {
    Routine routine;
    long lastFrame = 0;
    bool stepping = false;
    bool stopped = false;
};

namespace {

// Never destroyed: at exit a routine's destructors would reach statics that have already gone.
auto& tasks = *new std::vector<std::shared_ptr<Task::State>>;
Task::State* current = nullptr;

// A coroutine must not be destroyed while its own code is running, so during a step only the flag
// is raised; `step` calls this again once the step has returned.
void end(Task::State& task) {
    task.stopped = true;
    if (!task.stepping)
        task.routine = {};
}

void step(Task::State& task) {
    // Steps nest when a routine starts another, so the outer task is put back afterwards.
    Task::State* const outer = std::exchange(current, &task);
    task.lastFrame = Time::frame();
    task.stepping = true;
    bool more = false;
    Log::guarded(task.routine.name(), [&] { more = task.routine.advance(task.stopped); });
    task.stepping = false;
    current = outer;
    if (!more || task.stopped)
        end(task);
}

} // namespace

bool Task::running() const {
    const auto state = _state.lock();
    return state && !state->stopped;
}

void Task::stop() const {
    if (const auto state = _state.lock())
        end(*state);
}

Task Runner::add(Routine routine) {
    const auto task = std::make_shared<Task::State>();
    task->routine = std::move(routine);
    tasks.push_back(task);
    return Task(task);
}

void Runner::stepNow(const Task& task) {
    step(*task.state());
}

void Runner::stepAll() {
    // By index, because a step may start more.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (Task::State& task = *tasks[i]; !task.stopped && task.lastFrame != Time::frame())
            step(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

std::size_t Runner::count() {
    return std::ranges::count_if(tasks, [](const auto& task) { return !task->stopped; });
}

const bool& Runner::currentTaskStopped() {
    static constexpr bool kNever = false;
    return current ? current->stopped : kNever;
}

} // namespace Engine
