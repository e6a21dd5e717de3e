#pragma once

#include "engine/audio/audio_output.h"

#include <algorithm>

namespace Testing {

/// The highest sample in the next sixtieth of a second of a loopback's mix, once a change of volume has
/// settled.
inline float loudness(Engine::AudioOutput& output) {
    constexpr int kMeasured = 200;
    output.hear(Engine::AudioOutput::kLoopbackRate / 60 - kMeasured);
    return std::ranges::max(output.hear(kMeasured));
}

} // namespace Testing
