/*
 * Reads a text score word by word into tracks of timed notes. parseScore feeds lines to one
 * Parser, which keeps the score and the current note length between them, so a track may run over
 * several lines. Settings and tracks are told apart by keyword, and other words belong to the
 * newest track. finish makes the checks that need the whole score.
 */
#include "tools/sound/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Sound {
namespace {

constexpr double kBeatsPerBar = 4;

// The whole text must be used up, so "12x" fails, as does the empty word that next gives at the
// end of a line.
template <class Number>
Number parseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return value;
}

/// "C4" is 60, "F#4" 66 and "Bb3" 58.
int parsePitch(const std::string& name) {
    // A letter's position is its distance from C in semitones: G is at 7.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t step = name.size() < 2 ? kScale.npos : kScale.find(name[0]);
    if (step == kScale.npos)
        throw std::runtime_error(fmt::format("'{}' is not a note", name));
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    // For "Bb3" this is 11 - 1 + 12 * 4 = 58.
    return static_cast<int>(step) + accidental + 12 * (parseNumber<int>(name.substr(accidental ? 2 : 1)) + 1);
}

// Measures the distance to the nearest multiple, so sums of fractions pass despite rounding:
// 3.9999999 counts as 4.
bool isMultiple(double value, double unit) {
    return std::abs(std::remainder(value, unit)) < 1e-6;
}

class Parser {
public:
    void readLine(const std::string& line) {
        _words = std::istringstream(line);
        // A comment starts only where a word does, so the sharp in "F#4" is kept.
        for (std::string word = next(); !word.empty() && word[0] != '#'; word = next()) {
            if (word == "tempo")
                _score.tempo = parseNumber<double>(next());
            else if (word == "swing")
                _score.swing = parseNumber<double>(next());
            else if (word == "loop")
                _score.loop = parseNumber<double>(next()) * kBeatsPerBar;
            else if (word == "reverb")
                _score.reverb = parseNumber<float>(next());
            else if (word == "peak")
                _score.peak = parseNumber<float>(next());
            else if (word == "track")
                beginTrack();
            else if (_score.tracks.empty())
                throw std::runtime_error(fmt::format("'{}' stands before the first track", word));
            else if (word != "|")
                addNotes(word, _score.tracks.back());
            else if (!isMultiple(_score.tracks.back().beats, kBeatsPerBar))
                throw std::runtime_error("a bar does not have four beats");
        }
    }

    Score finish() {
        if (_score.tempo <= 0 || _score.tracks.empty())
            throw std::runtime_error("a score needs a tempo and a track");
        // A loop of 32 beats takes a track of 8 but not one of 12. Without a loop the value is 0,
        // a multiple of any length. A track of rests alone is refused.
        for (const Track& track : _score.tracks)
            if (track.notes.empty() || !isMultiple(_score.loop, track.beats))
                throw std::runtime_error(
                    fmt::format("the {} track does not fill the loop", track.instrument->name));
        return std::move(_score);
    }

private:
    std::string next() {
        std::string word;
        _words >> word;
        return word;
    }

    void beginTrack() {
        const std::string name = next();
        const Instrument* instrument = findInstrument(name);
        if (!instrument)
            throw std::runtime_error(fmt::format("there is no instrument '{}'", name));
        // Braces evaluate from left to right, so the two numbers are read in their written order.
        _score.tracks.push_back({instrument, parseNumber<float>(next()), parseNumber<float>(next())});
        _length = 1;
    }

    // A length lasts until the next one in the track: in "C4:2 E4" both notes take two beats.
    void addNotes(const std::string& word, Track& track) {
        const std::size_t colon = word.find(':');
        if (colon != word.npos)
            _length = parseNumber<double>(word.substr(colon + 1));
        if (_length <= 0)
            throw std::runtime_error(fmt::format("'{}' has no length", word));

        std::istringstream chord(word.substr(0, colon));
        // Notes joined by "+" share one start, and "-" adds none, leaving a rest.
        for (std::string note; std::getline(chord, note, '+') && note != "-";) {
            const std::size_t glide = note.find('>');
            const int from = parsePitch(note.substr(0, glide));
            const int to = glide == note.npos ? from : parsePitch(note.substr(glide + 1));
            track.notes.push_back({track.beats, _length, from, to});
        }
        // Advances once for each word, however many notes its chord has.
        track.beats += _length;
    }

    Score _score;
    std::istringstream _words;
    double _length = 1;
};

} // namespace

Score parseScore(std::istream& text) {
    Parser parser;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            parser.readLine(line);
        } catch (const std::runtime_error& mistake) {
            // Adds the line number, counted from 1; mistakes found by finish concern the whole
            // score and carry none.
            throw std::runtime_error(fmt::format("line {}: {}", number, mistake.what()));
        }
    }
    return parser.finish();
}

} // namespace Sound
