#pragma once

#include "engine/scene/component.h"

namespace Kavo::Common::Dbg {

/// Debug text over everything. Enabling or disabling any such component switches it for the whole game.
class OnGuiUtil : public Engine::Component {
public:
    /// For this frame, in a grid of 2 columns and 40 rows from the top left.
    static void Print(std::string str, int col, int row);
    static void SwitchOn() { _isEnabled = true; }
    static void SwitchOff() { _isEnabled = false; }

    void onEnable() override { SwitchOn(); }
    void onDisable() override { SwitchOff(); }

private:
    static inline bool _isEnabled = true;
};

/// Averages the frame rate, times the time scale, over each second of real time.
class DebugFps : public Engine::Component {
public:
    static constexpr float UPDATE_INTERVAL = 1;

    void onStart() override;
    void onUpdate() override;

    /// Empty until the first second is over.
    std::string _fpsStr;

private:
    double _lastTime = 0;
    double _timeUntilNextInterval = UPDATE_INTERVAL;
    double _accumulated = 0;
    int _numFrames = 0;
};

namespace ui {

/// Shows the rate in its object's UI text, or else its 3D text.
class DebugFpsText : public DebugFps {
public:
    void onUpdate() override;
};

} // namespace ui

} // namespace Kavo::Common::Dbg
