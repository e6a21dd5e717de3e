#pragma once

#include <atomic>
#include <chrono>

namespace Engine {

using CalendarTime = std::chrono::system_clock::time_point;

/// Where time comes from. Both readings may be taken from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made.
    virtual double seconds() const = 0;
    virtual CalendarTime calendar() const = 0;
};

class SystemClock final : public Clock {
public:
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    CalendarTime calendar() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Moves only when told to.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(CalendarTime start = std::chrono::system_clock::now()) : _start(start) {}

    void advance(double seconds) { _seconds += seconds; }
    double seconds() const override { return _seconds; }
    CalendarTime calendar() const override {
        return _start +
               std::chrono::duration_cast<CalendarTime::duration>(std::chrono::duration<double>(seconds()));
    }

private:
    CalendarTime _start;
    std::atomic<double> _seconds = 0;
};

} // namespace Engine
