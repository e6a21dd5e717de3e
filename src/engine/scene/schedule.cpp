/*
 * Calls the frame hooks through one list of plain pointers per phase, plus a list of newcomers
 * awaiting `onStart`. `enrol` enters a component when it begins to run, and `run` starts the
 * newcomers before walking its phase's list. Entries of stopped components stay in place, passed
 * over, until `prune` strikes them out, which has to come before their memory is freed.
 */
#include "engine/scene/schedule.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <array>

namespace Engine {

namespace {

std::array<std::vector<Component*>, Phases().size()> lists;
std::vector<Component*> newcomers;
std::vector<Component*> stopped;

void callHook(Component& component, Phase phase) {
    switch (phase) {
    case Phase::FixedUpdate: return component.onFixedUpdate();
    case Phase::Update: return component.onUpdate();
    case Phase::Animate: return component.onAnimate();
    case Phase::LateUpdate: return component.onLateUpdate();
    default: return component.onPause(phase == Phase::Pause);
    }
}

} // namespace

void Schedule::enrol(Component& component) {
    if (!component._started)
        newcomers.push_back(&component);
    // Still set when the component was stopped and enabled again before `prune`, so its old
    // entries serve and it is not listed twice.
    if (std::exchange(component._enrolled, true))
        return;
    for (std::size_t phase = 0; phase < lists.size(); ++phase) {
        if (component._phases[phase])
            lists[phase].push_back(&component);
    }
}

void Schedule::startNewcomers() {
    // By index here and below, because a hook may enable more components.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component& component = *newcomers[i];
        if (component._running && !std::exchange(component._started, true))
            Log::guarded(component.name(), [&] { component.onStart(); });
    }
    newcomers.clear();
}

void Schedule::run(Phase phase) {
    startNewcomers();
    const auto& list = lists[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // One first enabled by a hook during this walk is reached at its end, but has had no
        // `onStart` yet and waits for the next `run`.
        if (Component& component = *list[i]; component._running && component._started)
            Log::guarded(component.name(), [&] { callHook(component, phase); });
    }
}

void Schedule::noteStopped(Component& component) {
    stopped.push_back(&component);
}

void Schedule::prune() {
    if (stopped.empty())
        return;
    const auto resting = [](const Component* component) { return !component->_running; };
    std::erase_if(newcomers, resting);
    for (auto& list : lists)
        std::erase_if(list, resting);
    // Those running again have kept their entries and stay enrolled; the rest must be entered
    // anew.
    for (Component* component : stopped)
        component->_enrolled = component->_running;
    stopped.clear();
}

} // namespace Engine
