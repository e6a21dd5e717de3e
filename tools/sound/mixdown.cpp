/*
 * Renders a parsed score to stereo samples. Tracks are added into one growing mix, which then gets
 * a silent tail for the reverb to ring into. For a loop, everything past the end is folded back to
 * the start. Scaling to the peak comes after that, because both steps change the loudest sample.
 */
#include "tools/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace Sound {
namespace {

constexpr std::size_t kReverbTail = 2 * kRate;
// About 70 dB below full scale.
constexpr float kInaudible = 3e-4f;

/// The frame at which a beat falls. Swing stretches the first half of each beat and squeezes the second.
std::size_t frameAt(const Score& score, double beat) {
    // Zero on whole beats and the full swing halfway: with a swing of .1, beat 2.5 falls at 2.6
    // and 2.25 at 2.3.
    const double late = score.swing * (1 - std::abs(2 * (beat - std::floor(beat)) - 1));
    return std::lround((beat + late) * 60 / score.tempo * kRate);
}

void addTrack(const Score& score, const Track& track, Samples& mix) {
    // Pan from -1 to 1 becomes a quarter turn, so the squared gains sum to the same power
    // everywhere; the centre gives .707 a side.
    const float angle = (track.pan + 1) * std::numbers::pi_v<float> / 4;
    const long passes = score.loop > 0 ? std::lround(score.loop / track.beats) : 1;
    // Repeated notes are synthesised once; the instrument is the same for the whole track, so the
    // key omits it.
    std::map<std::tuple<int, int, double>, std::vector<float>> played;
    for (long pass = 0; pass < passes; ++pass) {
        for (const Note& note : track.notes) {
            auto& sound = played[{note.fromPitch, note.toPitch, note.length}];
            if (sound.empty())
                sound =
                    playNote(*track.instrument, note.fromPitch, note.toPitch, note.length * 60 / score.tempo);

            // A player leans on the beat; without that, music sounds like a machine.
            const bool offBeat = score.loop > 0 && note.start != std::floor(note.start);
            const float gain = track.gain * (offBeat ? .78f : 1);
            const Frame sides{gain * std::cos(angle), gain * std::sin(angle)};
            // Counting from the start of the score keeps rounding errors from piling up over the
            // passes.
            const std::size_t start = frameAt(score, static_cast<double>(pass) * track.beats + note.start);
            mix.resize(std::max(mix.size(), start + sound.size()));
            for (std::size_t i = 0; i < sound.size(); ++i) {
                mix[start + i].left += sound[i] * sides.left;
                mix[start + i].right += sound[i] * sides.right;
            }
        }
    }
}

/// A small soft room: damped echoes side by side, then all-pass filters that smear them.
void addReverb(Samples& mix, float Frame::*side, std::size_t spread, float level) {
    std::vector<float> wet(mix.size());
    for (const std::size_t delay : {1123, 1277, 1361, 1489, 1571, 1693}) {
        std::vector<float> line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // The line is a ring: this slot holds what was stored line.size() frames ago, and is
            // read before it is overwritten.
            float& echo = line[i % line.size()];
            wet[i] += echo / 6;
            damped += .6f * (echo - damped);
            // Feedback below 1 makes the echoes die away, the high ones faster through the
            // damping.
            echo = mix[i].*side + .82f * damped;
        }
    }
    for (const std::size_t delay : {563, 347, 223}) {
        std::vector<float> line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float fed = wet[i] + .5f * echo;
            wet[i] = echo - .5f * fed;
            echo = fed;
        }
    }
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i].*side += level * wet[i];
}

void foldIntoLoop(Samples& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i) {
        mix[i % length].left += mix[i].left;
        mix[i % length].right += mix[i].right;
    }
    mix.resize(length);
}

float loudness(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

} // namespace

Samples mixDown(const Score& score) {
    Samples mix;
    for (const Track& track : score.tracks)
        addTrack(score, track, mix);
    mix.resize(mix.size() + kReverbTail);
    addReverb(mix, &Frame::left, 0, score.reverb);
    // The longer delays on the right make the two sides differ, which widens the room.
    addReverb(mix, &Frame::right, 31, score.reverb);
    if (score.loop > 0)
        foldIntoLoop(mix, frameAt(score, score.loop));

    // The floor avoids a division by zero when the mix is silent.
    const float gain = score.peak / std::max(loudness(std::ranges::max(mix, {}, loudness)), kInaudible);
    for (Frame& frame : mix)
        frame = {frame.left * gain, frame.right * gain};
    // A loop keeps its exact length, so only a single playing loses its silent end.
    while (score.loop == 0 && !mix.empty() && loudness(mix.back()) < kInaudible)
        mix.pop_back();
    return mix;
}

} // namespace Sound
