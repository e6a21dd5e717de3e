#pragma once

#include <cstdint>

namespace Kavo::Common::Utils {

/// Two small generators over one process-wide state. Main thread only.
class IntRandom {
public:
    static int seed() { return static_cast<int>(sRand); }
    /// Keeps the low 12 bits.
    static void setSeed(int seed) { sRand = seed & 0xFFF; }

    /// Takes `cnt` steps, at least one, and gives the state.
    static int Next(int cnt);
    /// From `min` to `max` inclusive; `min` when that is no range.
    static int Range(int min, int max);
    static std::uint32_t Range(std::uint32_t min, std::uint32_t max);
    /// Logs how often each value comes up in `cnt` draws.
    static void DebugTest(int cnt, int min, int max);

private:
    static inline std::uint32_t sRand = 12345;
};

} // namespace Kavo::Common::Utils
