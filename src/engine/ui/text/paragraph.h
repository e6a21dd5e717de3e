#pragma once

#include "engine/ui/text/font.h"

#include <limits>
#include <string>
#include <vector>

namespace Engine::Ui {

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
    /// on all of it.
    Paragraph(Font& font, std::u32string_view text, float width = kEndless, bool wraps = true,
              std::size_t maxLines = kAllLines);
    Paragraph() = default;

    /// Keeps what fits into `maxLines` lines of `maxWidth`, with an ellipsis wherever something was dropped.
    void truncate(Font& font, size_t maxLines, float maxWidth);

    float width() const;

    std::vector<Line> lines;
    bool splitsWord = false;
    /// Whether lines were left out after `maxLines`.
    bool hasMore = false;
};

/// `text` without what has no shape: control characters, joiners, variation selectors and skin tones.
std::u32string printable(std::u32string_view text);

/// The width of `text` on one line, in ems.
float lineWidth(Font& font, std::u32string_view text);

} // namespace Engine::Ui
