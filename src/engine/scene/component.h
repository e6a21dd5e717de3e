#pragma once

#include "engine/core/callback.h"
#include "engine/routine/runner.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Something that a scene object is or does; made by `SceneObject::add`. Its object is not known in its
/// constructor: use `onCreate`. A hook's exception is logged and counted, and the frame goes on.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *_object; }
    Transform& transform() const { return _object->transform(); }
    const std::string& name() const { return _object->name(); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool running() const { return _running; }

    /// Removes this component at the end of the frame.
    void destroy();

    /// Runs the routine's first step now. It ends when this component is destroyed or its object is
    /// deactivated; starting one on an inactive object is a fault.
    Task start(Routine routine);
    void stopAllRoutines();
    /// Calls `action` after that much game time, unless the routines are stopped first.
    Task after(double seconds, Action action);

    /// The first time its object is active, whether or not it is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first step; everything woken with it has been created and enabled by then.
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    /// After the routines.
    virtual void onAnimate() {}
    virtual void onLateUpdate() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onDisable() {}
    /// Only if it was created. Handles to what is destroyed along with it still work here.
    virtual void onDestroy() {}
    /// A method called by name, as animation events and the device's answers do. True when it is known.
    virtual bool onCall(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

private:
    friend SceneObject;
    friend Schedule;
    friend class Reaper;

    // Each brings one side of the component up to date, calling the hooks that are due.
    void wake();
    void refresh();
    void bidFarewell();

    SceneObject* _object = nullptr;
    std::vector<Task> _tasks;
    Phases _phases;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _enrolled = false;
    bool _dying = false;
};

/// The phases whose hooks `T` overrides, so that the many components which don't cost nothing a frame.
template <class T>
Phases phasesOf() {
    using Step = void (Component::*)();
    using Pause = void (Component::*)(bool);
    // An override changes the member's type; one that is private makes the expression invalid.
    const bool pauses = !requires { requires std::same_as<decltype(&T::onPause), Pause>; };
    const bool overrides[] = {!requires {requires std::same_as<decltype(&T::onFixedUpdate), Step>;
}
, !requires { requires std::same_as<decltype(&T::onUpdate), Step>; }, !requires {
    requires std::same_as<decltype(&T::onAnimate), Step>;
}, !requires { requires std::same_as<decltype(&T::onLateUpdate), Step>; }, pauses, pauses
}; // namespace Engine
Phases phases;
for (std::size_t phase = 0; phase < phases.size(); ++phase)
    phases[phase] = overrides[phase];
return phases;
}

} // namespace Engine
