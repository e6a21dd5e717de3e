#pragma once

namespace Engine {

enum class Draw {
    Always,
    /// Only when something in the game waits for this frame's pixels.
    IfNeeded
};

/// Runs one frame of everything, at the time that the clock now shows.
void stepFrame(Draw draw = Draw::IfNeeded);

} // namespace Engine
