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

    /// Breaks at line feeds, and to stay within `maxWidth`: at spaces and hyphens, and between Japanese
    /// characters unless that strands a punctuation mark. A word wider than a line is split.
    Paragraph(Font& font, std::u32string_view text, float maxWidth = kEndless);
    Paragraph() = default;

    /// Keeps what fits into `maxLines` lines of `maxWidth`, with an ellipsis wherever something was dropped.
    void truncate(Font& font, size_t maxLines, float maxWidth);

    float width() const;

    std::vector<Line> lines;
    bool splitsWord = false;
};

/// The width of `text` on one line, in ems.
float lineWidth(Font& font, std::u32string_view text);

} // namespace Engine::Ui
