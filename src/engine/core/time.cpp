/*
 * Moves game time on once a frame from the injected clock. `beginFrame` measures the time since
 * the last reading, limits and scales it, and stores what the getters return, while `real` and
 * `calendar` ask the clock directly.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace Engine::Time {

namespace {

struct State {
    std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
    double lastReal = 0;
    double now = 0;
    double fixedDebt = 0;
    float delta = 0;
    float unscaledDelta = 0;
} state;

// Kept outside `State`, so a new clock does not restart the count.
long frames = 0;

} // namespace

void setClock(std::shared_ptr<const Clock> clock) {
    const double start = clock->seconds();
    // Starting from the clock's present reading keeps its earlier running time out of the first
    // frame.
    state = {.clock = std::move(clock), .lastReal = start};
}

double now() {
    return state.now;
}

float delta() {
    return state.delta;
}

float unscaledDelta() {
    return state.unscaledDelta;
}

long frame() {
    return frames;
}

double real() {
    return state.clock->seconds();
}

CalendarTime calendar() {
    return state.clock->calendar();
}

std::string localText(CalendarTime time, const char* pattern) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    // `strftime` gives 0 when the result does not fit the buffer, and the text is then empty.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

Settings& settings() {
    static Settings settings;
    return settings;
}

int beginFrame() {
    const Settings& rules = settings();
    const double reading = real();
    const double passed = std::min<double>(reading - state.lastReal, rules.maxStep);
    const double step = rules.captureRate > 0 ? 1.0 / rules.captureRate : passed;

    ++frames;
    // The full reading is kept even when the step was cut to `maxStep`, so the excess is dropped
    // and not made up later.
    state.lastReal = reading;
    state.unscaledDelta = static_cast<float>(step);
    state.delta = static_cast<float>(step * rules.scale);
    state.now += step * rules.scale;

    state.fixedDebt += state.delta;
    // Whole steps are taken and the rest is carried over: a debt of 0.05 with steps of 0.02 gives
    // 2 and leaves 0.01.
    const int due = static_cast<int>(state.fixedDebt / rules.fixedStep);
    state.fixedDebt -= due * rules.fixedStep;
    return due;
}

} // namespace Engine::Time
