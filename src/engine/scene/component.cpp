/*
 * Moves a component through its life by comparing what it should be with its stored flags and
 * calling the hook for the difference. `wake` gives `onCreate` once, `refresh` pairs `onEnable`
 * with `onDisable` and ends the routines on an inactive object, and `bidFarewell` gives
 * `onDestroy`. `refresh` needs `_created`, so `wake` has to come before it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/reaper.h"

namespace Engine {

namespace {

Routine callAfter(double seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

} // namespace

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    if (_object)
        refresh();
}

void Component::destroy() {
    Reaper::mark(*this);
}

Task Component::start(Routine routine) {
    if (_dying)
        return {};
    if (!_object->activeInHierarchy()) {
        Log::fault(fmt::format("{} was started on the inactive object {}", routine.name(), _object->path()));
        return {};
    }
    std::erase_if(_tasks, [](const Task& task) { return !task.running(); });
    // Listed before its first step, which may already deactivate the object.
    const Task task = _tasks.emplace_back(Runner::add(std::move(routine)));
    // `task` is a copy, because this step may start or stop routines and so change `_tasks`.
    Runner::stepNow(task);
    return task;
}

void Component::stopAllRoutines() {
    // The list is emptied first, as destructors run by `stop` may come back to this component.
    for (const Task& task : std::exchange(_tasks, {}))
        task.stop();
}

Task Component::after(double seconds, Action action) {
    return start(callAfter(seconds, std::move(action)));
}

void Component::wake() {
    if (!_dying && _object->activeInHierarchy() && !std::exchange(_created, true))
        Log::guarded(name(), [this] { onCreate(); });
}

void Component::refresh() {
    const bool active = !_dying && _object->activeInHierarchy();
    if (!active)
        stopAllRoutines();
    const bool shouldRun = active && _enabled && _created;
    // The new state is stored before the hook, so a hook that leads back here finds nothing to do
    // unless something has changed again.
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Schedule::enrol(*this);
        Log::guarded(name(), [this] { onEnable(); });
    } else {
        Schedule::noteStopped(*this);
        Log::guarded(name(), [this] { onDisable(); });
    }
}

void Component::bidFarewell() {
    if (std::exchange(_created, false))
        Log::guarded(name(), [this] { onDestroy(); });
}

} // namespace Engine
