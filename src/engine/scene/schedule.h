#pragma once

#include <bitset>

namespace Engine {

class Component;

/// The calls that go to every running component which overrides their hook.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate, Pause, Resume, Count };
using Phases = std::bitset<static_cast<std::size_t>(Phase::Count)>;

/// The engine's lists of who takes part in which phase, in the order they were enabled.
class Schedule {
public:
    static void enrol(Component& component);
    /// Starts the components that are new, then calls the phase's hook on each.
    static void run(Phase phase);
    /// Drops those that have stopped running. Must come before any component is freed.
    static void prune();
    static void noteStopped(Component& component);

private:
    static void startNewcomers();
};

} // namespace Engine
