#pragma once

#include "engine/animation/animation_clip.h"

#include <memory>
#include <string_view>

namespace Engine {

class Animator;

/// What an animator is playing.
struct StateInfo {
    /// The identity of a state's name.
    static int hashOf(std::string_view name);
    bool is(std::string_view name) const { return hash == hashOf(name); }

    /// 0 when there is no state.
    int hash = 0;
    /// 1 when the clip has played once; it goes on rising.
    float normalizedTime = 0;
};

/// Told when an animator enters and leaves the state that carries it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator&, const StateInfo&) {}
    virtual void onStateExit(Animator&, const StateInfo&) {}
};

struct AnimationState {
    std::string name;
    AnimationClip clip;
    bool loop = false;
    /// The state that follows when the clip has played; without one the last pose is held.
    std::string next;
    float speed = 1;
    /// Each animator makes its own behaviours with these, and keeps them while it has the graph.
    std::vector<std::function<std::shared_ptr<StateBehaviour>()>> behaviours;
};

struct AnimationTransition {
    std::string trigger;
    std::string to;
    /// Empty for any state.
    std::string from;
    /// Seconds in which the old pose of the key-framed nodes fades.
    float blend = 0;
};

/// The states that an animator can be in, and the triggers that lead between them. The first is where it
/// starts.
struct AnimationGraph {
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

using AnimationGraphPtr = std::shared_ptr<const AnimationGraph>;

} // namespace Engine
