#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a graph's states on its object, in game time. Disabling it holds it where it is; deactivating its
/// object sends it back to the first state and drops its triggers.
class Animator : public Component {
public:
    const AnimationGraphPtr& graph() const { return _graph; }
    /// Starts over in the graph's first state; the graph that it already has changes nothing.
    void setGraph(AnimationGraphPtr graph);
    void setGraph(AnimationGraph graph);
    /// The nodes that key frames refer to. Their present pose is the rest pose.
    void setNodes(const std::vector<Handle<SceneObject>>& nodes);

    /// Enters a state at once, also the present one: state() tells of it, and it is posed in this frame's
    /// animation step. An unknown name is warned of and changes nothing. Undoes stop().
    void play(std::string_view state, float normalizedTime = 0);
    /// Stays set until a transition takes it, in an animation step. One that the graph lacks is warned of.
    void setTrigger(std::string_view trigger);
    /// Holds the pose until the next play(), setTrigger() or activation.
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }

    StateInfo state() const;
    bool hasState(std::string_view name) const;
    bool hasTrigger(std::string_view name) const;

    float speed() const { return _speed; }
    /// 0 holds the clip, though triggers are still taken.
    void setSpeed(float speed) { _speed = std::max(speed, 0.0F); }

    /// Moves on by so many seconds and poses the object. The frame does this by itself.
    void advance(float seconds);

protected:
    void onAnimate() override;
    void onDisable() override;

private:
    std::optional<std::size_t> find(std::string_view name) const;
    const AnimationState* current() const;
    void rewind();
    void enter(std::size_t state, float blend);
    void takeTrigger();
    void tellBehaviours();
    void sendEvents(const AnimationState& state, double from, double to);

    AnimationGraphPtr _graph;
    Rig _rig;
    std::vector<std::string> _triggers;
    std::size_t _state = 0;
    /// Seconds into the state's clip, not wrapped.
    double _time = 0;
    float _speed = 1;
    bool _stopped = false;
    /// Counts the states entered, so that a step notices when something it calls plays another.
    unsigned _entries = 0;

    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;
    /// By state.
    std::vector<Behaviours> _behaviours;
    /// Those last told of an entry, which entry that was, and how its state stood when it was left.
    Behaviours _told;
    unsigned _toldEntry = 0;
    StateInfo _left;
};

} // namespace Engine
