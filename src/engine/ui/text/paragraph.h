#pragma once

#include "engine/ui/text/font.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Engine::Ui {

/// Where the runs of spaces in one text end, as far as layouts of it have read them. Layouts of the text at
/// several sizes share one, so that a long run is read once.
class SpaceRuns {
public:
    explicit SpaceRuns(std::u32string_view text) : _text(text) {}

    /// The end of the run of spaces that holds `at`, in `part`, which is a part of the text.
    size_t endOf(std::u32string_view part, size_t at);

private:
    std::u32string_view _text;
    /// From a space, where its run ends.
    std::map<size_t, size_t> _ends;
};

/// Text broken into lines. Lengths are in ems.
struct Paragraph {
    struct Line {
        /// From left to right, whichever way they are read.
        std::u32string characters;
        float width = 0;
    };

    static constexpr float kEndless = std::numeric_limits<float>::infinity();
    static constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

    /// Sets `text`, which holds only what `printable` keeps. Breaks at line feeds and, where it `wraps`, to
    /// stay within `width`: at spaces and hyphens, and between Japanese characters unless that strands a
    /// punctuation mark. A word wider than a line is split.
    /// It reads no more of the text than `maxLines` lines of `width` show, so that a long text costs no more
    /// than a short one: the lines after those are left out, and a line that does not wrap ends just past
    /// `width`. A line with right-to-left letters is read whole, as the order in which they are seen depends
    /// on all of it. Layouts of the same text may share `spaces`.
    Paragraph(Font& font, std::u32string_view text, float width = kEndless, bool wraps = true,
              std::size_t maxLines = kAllLines, SpaceRuns* spaces = nullptr);
    Paragraph() = default;

    /// Keeps what fits into `maxLines` lines of `maxWidth`, with an ellipsis wherever something was dropped.
    void truncate(Font& font, size_t maxLines, float maxWidth);

    float width() const;

    std::vector<Line> lines;
    bool splitsWord = false;
    /// Whether lines were left out after `maxLines`.
    bool hasMore = false;
};

/// `text` without what has no shape: control characters, joiners, variation selectors and skin tones; and
/// with no more than `kMostWithoutWidth` characters of no width in a row.
std::u32string printable(std::u32string_view text);

/// The width of `text` on one line, in ems.
float lineWidth(Font& font, std::u32string_view text);

} // namespace Engine::Ui
