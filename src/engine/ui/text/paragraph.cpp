#include "engine/ui/text/paragraph.h"

#include "engine/core/text.h"

#include <fribidi.h>

#include <algorithm>

namespace Engine::Ui {
namespace {

constexpr std::u32string_view kNeverFirst = U"、。，．・：；？！ー〜～…‥）」』】〕〉》］｝ゝゞヽヾ々"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛([{";
constexpr char32_t kEllipsis = U'…';
/// Keeps rounding from breaking a line in a box that was sized to it.
constexpr float kTolerance = 1e-3F;

bool isSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool isJapanese(char32_t character) {
    return character >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isSpace(before))
        return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U'-' || isJapanese(before) || isJapanese(after);
}

bool isRightToLeft(char32_t character) {
    return character >= U'\u0590' && character < U'\u0900';
}

/// A line from left to right: Hebrew and Arabic are turned round, and Arabic letters take their joined forms.
std::u32string asSeen(std::u32string_view line) {
    charactersRead += line.size();
    if (std::ranges::none_of(line, isRightToLeft))
        return std::u32string(line);
    const std::vector<FriBidiChar> typed(line.begin(), line.end());
    std::vector<FriBidiChar> seen = typed;
    charactersRead += line.size();
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_log2vis(typed.data(), static_cast<FriBidiStrIndex>(typed.size()), &direction, seen.data(),
                        nullptr, nullptr, nullptr) == 0)
        return std::u32string(line);
    return printable(std::u32string(seen.begin(), seen.end())); // A ligature leaves a filler behind.
}

struct Break {
    size_t end;  ///< Where the line's text ends.
    size_t next; ///< Where the next line starts; beyond the text after its last line.
    bool splitsWord = false;
};

Break findBreak(Font& font, std::u32string_view text, float maxWidth, SpaceRuns& spaces) {
    float width = 0;
    size_t lastChance = 0;
    const auto trimmed = [&](size_t end) {
        for (; end > 0 && isSpace(text[end - 1]); --end)
            ++charactersRead;
        return end;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n')
            return {i, i + 1};
        if (isSpace(text[i]) && width > maxWidth + kTolerance) {
            // The line already runs over and ends before these spaces, so they need not be measured. Where
            // nothing comes after them but a line's end, the first of them stands for them all.
            const size_t after = spaces.endOf(text, i);
            if (after == text.size() || text[after] == U'\n')
                return {i + 1, after + 1};
            return {trimmed(i), after};
        }
        width += font.advance(text[i]) + (i > 0 ? font.kerning(text[i - 1], text[i]) : 0);
        if (i == 0 || isSpace(text[i]))
            continue;
        if (mayBreakBetween(text[i - 1], text[i]))
            lastChance = i;
        if (width <= maxWidth + kTolerance)
            continue;
        if (lastChance == 0)
            return {i, i, true};
        return {trimmed(lastChance), lastChance};
    }
    return {text.size(), text.size() + 1};
}

/// A line that does not wrap: up to a line feed, or just past `maxWidth` where a reader sees no more of it.
Break findEnd(Font& font, std::u32string_view text, float maxWidth) {
    size_t feed = 0;
    bool isReadWhole = false;
    for (; feed < text.size() && text[feed] != U'\n'; ++feed)
        isReadWhole |= isRightToLeft(text[feed]);
    charactersRead += feed;
    if (isReadWhole)
        return {feed, feed + 1};
    float width = 0;
    for (size_t i = 0; i < feed; ++i) {
        width += font.advance(text[i]) + (i > 0 ? font.kerning(text[i - 1], text[i]) : 0);
        if (width > maxWidth + kTolerance)
            return {i + 1, feed + 1};
    }
    return {feed, feed + 1};
}

void endWithEllipsis(Font& font, Paragraph::Line& line, float maxWidth) {
    std::u32string& text = line.characters;
    float width = line.width + font.advance(kEllipsis);
    while (!text.empty() && (width > maxWidth || isSpace(text.back()))) {
        width -=
            font.advance(text.back()) + (text.size() > 1 ? font.kerning(text.end()[-2], text.back()) : 0);
        text.pop_back();
    }
    text += kEllipsis;
    line.width = width;
}

} // namespace

size_t SpaceRuns::endOf(std::u32string_view part, size_t at) {
    const auto offset = static_cast<size_t>(part.data() - _text.data());
    const size_t from = offset + at;
    if (const auto after = _ends.upper_bound(from); after != _ends.begin() && from < std::prev(after)->second)
        return std::prev(after)->second - offset;
    size_t end = from;
    for (; end < _text.size() && isSpace(_text[end]); ++end)
        ++charactersRead;
    _ends[from] = end;
    return end - offset;
}

std::u32string printable(std::u32string_view text) {
    charactersRead += text.size();
    std::u32string result;
    size_t withoutWidth = 0;
    for (char32_t c : text) {
        if (c == U'\t')
            c = U' ';
        if ((c < U' ' && c != U'\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
            (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0x1F3FB && c <= 0x1F3FF))
            continue;
        // A character of no width never ends a line, so a long run of them would be read and drawn whole.
        withoutWidth = hasNoWidth(c) ? withoutWidth + 1 : 0;
        if (withoutWidth <= kMostWithoutWidth)
            result += c;
    }
    return result;
}

float lineWidth(Font& font, std::u32string_view text) {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : text) {
        width += font.kerning(previous, character) + font.advance(character);
        previous = character;
    }
    return width;
}

Paragraph::Paragraph(Font& font, std::u32string_view text, float width, bool wraps, std::size_t maxLines,
                     SpaceRuns* spaces) {
    SpaceRuns own(text);
    if (spaces == nullptr)
        spaces = &own;
    for (size_t start = 0; start <= text.size();) {
        if (lines.size() == maxLines) {
            hasMore = true;
            return;
        }
        const std::u32string_view rest = text.substr(start);
        const Break found = wraps ? findBreak(font, rest, width, *spaces) : findEnd(font, rest, width);
        const std::u32string line = asSeen(rest.substr(0, found.end));
        lines.push_back({line, lineWidth(font, line)});
        splitsWord |= found.splitsWord;
        start += found.next;
    }
}

void Paragraph::truncate(Font& font, size_t maxLines, float maxWidth) {
    const bool dropsLines = hasMore || lines.size() > maxLines;
    if (dropsLines)
        lines.resize(maxLines);
    for (Line& line : lines)
        if (line.width > maxWidth + kTolerance || (dropsLines && &line == &lines.back()))
            endWithEllipsis(font, line, maxWidth);
}

float Paragraph::width() const {
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &Line::width)->width;
}

} // namespace Engine::Ui
