#pragma once

#include <string_view>
#include <vector>

namespace Sound {

/// A timbre: sine partials that each die away at their own rate, and a band of noise.
struct Instrument {
    struct Partial {
        float ratio; ///< Of the note's frequency.
        float level;
        float decay; ///< Per second; 0 sustains.
    };

    std::string_view name;
    float attack;  ///< Seconds.
    float release; ///< Seconds that the note takes to fade once it is let go.
    std::vector<Partial> partials;
    float vibrato = 0; ///< Semitones.
    float noise = 0;   ///< Level of the noise, whose band follows the note's pitch.
    float noiseDecay = 0;
};

/// Null when there is none of that name.
const Instrument* findInstrument(std::string_view name);

/// One note, held for `seconds` while it glides between two MIDI pitches, with its release.
std::vector<float> playNote(const Instrument& instrument, int fromPitch, int toPitch, double seconds);

} // namespace Sound
