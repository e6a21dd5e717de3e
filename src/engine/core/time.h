#pragma once

#include "engine/core/clock.h"

#include <memory>
#include <string>

/// Game time, real time and the calendar, all read from one injected clock.
namespace Engine::Time {

/// Starts time afresh on this clock. The system's is used until then.
void setClock(std::shared_ptr<const Clock> clock);

/// Game seconds at the start of this frame, and since the frame before.
double now();
float delta();
/// The frame's length without the time scale.
float unscaledDelta();
/// Frames begun so far.
long frame();

/// Real seconds since start-up, at this moment. Any thread.
double real();
/// The date and time at this moment. Any thread.
CalendarTime calendar();
/// A calendar time in the local zone, by a `strftime` pattern.
std::string localText(CalendarTime time, const char* pattern);

struct Settings {
    float scale = 1;
    /// The most game time that one frame may cover, before the scale.
    float maxStep = 0.4f;
    float fixedStep = 0.02f;
    /// Above 0, every frame covers 1 / captureRate seconds, however long it really took.
    int captureRate = 0;
    /// The frames a second that the window's loop aims for.
    int targetFrameRate = 60;
};
Settings& settings();

/// For the frame loop: moves time on, and says how many fixed steps have fallen due.
int beginFrame();

} // namespace Engine::Time
