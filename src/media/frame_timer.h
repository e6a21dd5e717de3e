#pragma once

namespace Kavo::Common::Components {

/// Says when a recording's next frame is due.
class FrameTimer {
public:
    explicit FrameTimer(int fps = 1) : period(1.0F / static_cast<float>(fps)) {}

    void add(float seconds) { elapsed += seconds; }
    bool due() const { return elapsed >= period - kRounding; }
    /// Any surplus is dropped.
    void restart() { elapsed = 0; }

private:
    /// Twelve sixtieths may add up to a hair less than a fifth, which must not cost a frame.
    static constexpr float kRounding = 1e-5F;

    float period;
    float elapsed = 0;
};

} // namespace Kavo::Common::Components
