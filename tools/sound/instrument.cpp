/*
 * Synthesises single notes from a table of timbres. playNote works out the gliding pitch for each
 * sample, sums decaying sine partials and filtered noise at that pitch, and shapes the sum with an
 * attack and a release. All state lives inside the call, so equal arguments give equal samples.
 */
#include "tools/sound/instrument.h"

#include "tools/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Values left out at the end of a row are zero. The pad's first two partials beat slowly: at 440
// Hz they sound at 439.12 and 440.88, which is 1.76 beats a second.
const Instrument kInstruments[] = {
    {"marimba", .002f, .45f, {{1, 1, 4.5f}, {4, .26f, 18}, {9.9f, .05f, 45}}},
    {"musicbox", .002f, 1.1f, {{1, 1, 2.4f}, {2, .16f, 4}, {3, .06f, 6}, {5.4f, .07f, 14}}},
    {"piano", .006f, .22f, {{1, 1, 1.3f}, {1.003f, .25f, 1.3f}, {2, .36f, 2.4f}, {3, .11f, 4}, {4, .05f, 7}}},
    {"pluck", .003f, .12f, {{1, 1, 4}, {2, .55f, 6}, {3, .3f, 9}, {4, .14f, 13}, {5, .07f, 18}}},
    {"flute", .045f, .14f, {{1, 1, .25f}, {2, .16f, .3f}, {3, .06f, .5f}}, .11f, .05f, 3},
    {"horn", .02f, .12f, {{1, 1, .5f}, {2, .6f, .7f}, {3, .36f, 1}, {4, .17f, 1.6f}, {5, .07f, 2}}, .06f},
    {"pad", .35f, .6f, {{.998f, .5f, 0}, {1.002f, .5f, 0}, {2.003f, .16f, 0}, {2.995f, .04f, 0}}},
    {"bass", .008f, .09f, {{1, 1, 1.6f}, {2, .5f, 2.6f}, {3, .2f, 5}, {4, .06f, 8}}},
    {"voice", .014f, .05f, {{1, 1, 1}, {2, .42f, 2}, {3, .2f, 5}, {4, .05f, 8}}, .3f},
    {"bubble", .004f, .07f, {{1, 1, 5}, {2, .1f, 14}}},
    {"drum", .003f, .1f, {{1, 1, 15}, {2, .15f, 30}}},
    {"block", .001f, .08f, {{1, 1, 42}, {2.7f, .3f, 70}}, 0, .3f, 90},
    {"shaker", .008f, .04f, {}, 0, 1, 38},
    {"air", .06f, .09f, {}, 0, 1, 2},
};

/// White noise through a resonant band-pass filter.
class NoiseBand {
public:
    float next(double frequency) {
        const auto white =
            static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
        // The cap holds tuning to about .96, as this kind of filter grows unstable at high
        // frequencies.
        const auto tuning =
            static_cast<float>(2 * std::sin(std::numbers::pi * std::min(frequency / kRate, .16)));
        _low += tuning * _band;
        _band += tuning * (white - _low - .8f * _band);
        return _band;
    }

private:
    std::minstd_rand _random; // Its fixed seed gives every build the same samples.
    float _low = 0;
    float _band = 0;
};

// Rises from 0 to 1 with a level slope at both ends, so envelopes start and stop without a corner.
double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

} // namespace

const Instrument* findInstrument(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

std::vector<float> playNote(const Instrument& instrument, int fromPitch, int toPitch, double seconds) {
    // The release comes on top of the held time: a marimba note held for .5 seconds lasts .95.
    std::vector<float> samples(static_cast<std::size_t>((seconds + instrument.release) * kRate));
    NoiseBand noise;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double vibrato = instrument.vibrato * smoothStep(time / .35) * std::sin(kTurn * 5.3 * time);
        const double pitch = fromPitch + (toPitch - fromPitch) * std::min(time / seconds, 1.0) + vibrato;
        // Pitch 69 is 440 Hz and twelve steps double it, so 81 is 880 Hz.
        const double frequency = 440 * std::exp2((pitch - 69) / 12);
        // Summing the phase keeps the wave continuous while the frequency glides.
        phase += kTurn * frequency / kRate;

        double value = instrument.noise * std::exp(-instrument.noiseDecay * time) * noise.next(frequency);
        // Partials near half the sample rate are dropped, since they would fold back as false
        // tones.
        for (const auto& partial : instrument.partials)
            if (frequency * partial.ratio < kRate * .45)
                value += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
        const double envelope =
            smoothStep(time / instrument.attack) * (1 - smoothStep((time - seconds) / instrument.release));
        samples[i] = static_cast<float>(value * envelope);
    }
    return samples;
}

} // namespace Sound
