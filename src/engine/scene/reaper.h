#pragma once

namespace Engine {

class Component;
class SceneObject;

/// Destruction, in two stages. Killing runs the last hooks and empties the handles. Memory is freed only
/// between frames, so that code which destroys its own object can finish its step.
class Reaper {
public:
    /// To be killed at the end of the frame.
    static void mark(SceneObject& object);
    static void mark(Component& component);

    static void kill(SceneObject& object);

    /// The end of a frame: kills what is marked and frees what is dead.
    static void sweep();

private:
    static void kill(Component& component);
};

} // namespace Engine
