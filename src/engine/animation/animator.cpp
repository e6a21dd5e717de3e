/*
 * Steps an object through a graph's states. A step tells behaviours of a new state, takes at most
 * one trigger or follows a finished state to its next, and tells again; then it moves the time,
 * poses the nodes through the rig and sends the events passed. Entering a state only resets the
 * index, time and fade: behaviours hear of it at the next telling, which compares the entry count
 * with the last one told.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace Engine {

namespace {

/// Seconds in which a finished state gives way to its next.
constexpr float kFollowOnBlend = 0.1f;

} // namespace

int StateInfo::hashOf(std::string_view name) {
    // The lowest bit is forced on because 0 stands for no state.
    return static_cast<int>(std::hash<std::string_view>{}(name) | 1);
}

void Animator::setGraph(AnimationGraphPtr graph) {
    if (graph == _graph)
        return;
    // Goes before the swap: how the old state stood is read through the old graph, for the exit
    // that its behaviours are still to hear.
    rewind();
    _graph = std::move(graph);
    _behaviours.clear();
    if (!_graph)
        return;
    _rig.bind(*_graph);
    for (const AnimationState& state : _graph->states) {
        Behaviours& behaviours = _behaviours.emplace_back();
        for (const auto& make : state.behaviours)
            behaviours.push_back(make());
    }
}

void Animator::setGraph(AnimationGraph graph) {
    setGraph(std::make_shared<const AnimationGraph>(std::move(graph)));
}

void Animator::setNodes(const std::vector<Handle<SceneObject>>& nodes) {
    _rig.setNodes(nodes);
    // The rig's new nodes come with no driven properties, so they are marked again from the graph.
    if (_graph)
        _rig.bind(*_graph);
}

void Animator::play(std::string_view state, float normalizedTime) {
    const std::optional<std::size_t> index = find(state);
    if (!index) {
        Log::warning(fmt::format("{} has no animation state {}", object().path(), state));
        return;
    }
    enter(*index, 0);
    // Must follow enter(), which sets the time back to 0.
    _time = std::max(normalizedTime, 0.f) * current()->clip.length;
    _stopped = false;
}

void Animator::setTrigger(std::string_view trigger) {
    if (!hasTrigger(trigger)) {
        Log::warning(fmt::format("{} has no animation trigger {}", object().path(), trigger));
        return;
    }
    if (std::ranges::find(_triggers, trigger) == _triggers.end())
        _triggers.emplace_back(trigger);
    _stopped = false;
}

StateInfo Animator::state() const {
    const AnimationState* state = current();
    if (!state)
        return {};
    const float length = state->clip.length;
    return {StateInfo::hashOf(state->name), length > 0  ? static_cast<float>(_time / length)
                                            : _time > 0 ? 1.f
                                                        : 0.f};
}

bool Animator::hasState(std::string_view name) const {
    return find(name).has_value();
}

bool Animator::hasTrigger(std::string_view name) const {
    return _graph && std::ranges::count(_graph->transitions, name, &AnimationTransition::trigger) > 0;
}

void Animator::advance(float seconds) {
    if (_stopped || !current())
        return;
    tellBehaviours();
    takeTrigger();
    // At exactly its length a state stays another step, because an event placed at the end is sent
    // only once the time has passed it.
    if (const AnimationState* state = current(); state && !state->loop && _time > state->clip.length) {
        if (const auto next = state->next.empty() ? std::nullopt : find(state->next))
            enter(*next, kFollowOnBlend);
    }
    tellBehaviours();

    // What is called from here on may swap the graph away.
    const AnimationGraphPtr graph = _graph;
    const AnimationState* state = current();
    if (!state || !alive())
        return;
    const AnimationClip& clip = state->clip;
    const double from = _time;
    _time += static_cast<double>(seconds) * _speed * state->speed;
    const bool wraps = state->loop && clip.length > 0;
    const auto time =
        static_cast<float>(wraps ? std::fmod(_time, clip.length) : std::min<double>(_time, clip.length));
    _rig.pose(clip, time, seconds);
    if (clip.pose)
        clip.pose(object(), clip.length > 0 ? time / clip.length : 1);
    sendEvents(*state, from, _time);
}

void Animator::onAnimate() {
    advance(Time::delta());
}

void Animator::onDisable() {
    if (!object().activeInHierarchy())
        rewind();
}

std::optional<std::size_t> Animator::find(std::string_view name) const {
    for (std::size_t i = 0; _graph && i < _graph->states.size(); ++i) {
        if (_graph->states[i].name == name)
            return i;
    }
    return std::nullopt;
}

const AnimationState* Animator::current() const {
    return _graph && _state < _graph->states.size() ? &_graph->states[_state] : nullptr;
}

void Animator::rewind() {
    enter(0, 0);
    _triggers.clear();
    _stopped = false;
}

void Animator::enter(std::size_t state, float blend) {
    // Only the state that behaviours were last told of has an exit to report. With both counts at
    // 3, the first entry saves it and makes 4; a second entry before the telling finds 4 against 3
    // and leaves it alone.
    if (_entries++ == _toldEntry)
        _left = this->state();
    _state = state;
    _time = 0;
    _rig.beginFade(blend);
}

void Animator::takeTrigger() {
    if (_triggers.empty() || !current())
        return;
    for (const AnimationTransition& transition : _graph->transitions) {
        const bool applies = transition.from.empty() || transition.from == current()->name;
        // A trigger is erased only if its transition applies here; otherwise it stays set. The
        // first match in graph order wins, and other triggers wait for a later step.
        if (applies && std::erase(_triggers, transition.trigger) > 0) {
            if (const auto target = find(transition.to))
                enter(*target, transition.blend);
            return;
        }
    }
}

void Animator::tellBehaviours() {
    if (std::exchange(_toldEntry, _entries) == _entries || !current())
        return;
    // Copies, since a callback may enter another state or replace the graph while the loops below
    // run.
    const Behaviours entered = _behaviours[_state];
    const StateInfo info = state();
    const StateInfo left = _left;
    for (const auto& behaviour : std::exchange(_told, entered))
        behaviour->onStateExit(*this, left);
    for (const auto& behaviour : entered)
        behaviour->onStateEnter(*this, info);
}

void Animator::sendEvents(const AnimationState& state, double from, double to) {
    const AnimationClip& clip = state.clip;
    const unsigned entry = _entries;
    // However many rounds of a loop one step covers, only the last few are heard.
    const double lastRound = state.loop && clip.length > 0 ? std::floor(to / clip.length) : 0;
    for (int back = static_cast<int>(std::min(lastRound, 2.0)); back >= 0; --back) {
        for (const AnimationEvent& event : clip.events) {
            // The step's end is left out, so an event on the border of two steps is sent once.
            // Looping a 1 second clip from 0.9 to 2.3, an event at 0.2 is tried at 0.2, 1.2 and
            // 2.2 and sent for the last two. If a call enters another state, the remaining events
            // are dropped.
            const double at = (lastRound - back) * clip.length + std::min(event.time, clip.length);
            if (at >= from && at < to && entry == _entries && !object().call(event.name, event.argument))
                Log::warning(
                    fmt::format("Nothing on {} hears the animation event {}", object().path(), event.name));
        }
    }
}

} // namespace Engine
