#pragma once

#include "tools/sound/instrument.h"

#include <istream>
#include <vector>

namespace Sound {

struct Note {
    double start;  ///< Beats.
    double length; ///< Beats.
    int fromPitch; ///< MIDI pitches; they differ in a glide.
    int toPitch;
};

struct Track {
    const Instrument* instrument;
    float gain;
    float pan; ///< -1 (left) to 1.
    std::vector<Note> notes;
    double beats = 0;
};

/// A piece of music or a sound effect. content/sound/README.md describes the text form.
struct Score {
    double tempo = 120; ///< Beats a minute.
    double swing = 0;   ///< Beats by which the off-beat quavers come late.
    double loop = 0;    ///< Beats after which the piece starts again; 0 plays once.
    float reverb = 0;
    float peak = .8f; ///< The loudest sample of the result.
    std::vector<Track> tracks;
};

/// Throws std::runtime_error, naming the line, on a mistake.
Score parseScore(std::istream& text);

} // namespace Sound
