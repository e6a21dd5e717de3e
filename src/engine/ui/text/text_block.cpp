#include "engine/ui/text/text_block.h"

#include "engine/core/text.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

/// From the middle of a line down to its baseline, in ems: centres capitals and kana alike.
constexpr float kBaselineDrop = 0.37F;
constexpr float kShrinkStep = 0.5F;

/// Sets glyphs on the screen for one object and font size.
class Pen {
public:
    Pen(Brush& brush, FontWeight weight, float fontSize, float outline, bool atRest)
        : _brush(brush), _weight(weight) {
        // A bounce or a pop would render every glyph anew in each frame, so it scales those of a size nearby.
        const glm::mat2& axes = brush.placement().axes;
        const float zoom = std::max(glm::length(axes[0]), glm::length(axes[1])) / Canvas::scale();
        const float step = std::exp2(std::round(std::log2(std::max(zoom, 0.25F))));
        _density = std::min(Canvas::scale() * (atRest ? std::max(zoom, 0.25F) : step),
                            GlyphAtlas::kMaxSize / fontSize);
        _size = fontSize * _density;
        _outline = outline * _density;
        _pixelOnPixel =
            glm::length(axes[0] - Vec2(_density, 0)) + glm::length(axes[1] - Vec2(0, _density)) < 1e-3F;
    }

    void write(char32_t character, Vec2 position, Color color) {
        if (!_pixelOnPixel) {
            const GlyphAtlas::Glyph& glyph = find(character, 0);
            _brush.draw(
                Rect::between(position + glyph.area.min() / _density, position + glyph.area.max() / _density),
                color, glyph.texture, glyph.uv);
            return;
        }
        const Vec2 exact = _brush.placement().toScreen(position) + Vec2(0.5F / Font::kPhases, 0.5F);
        const Vec2 pixel = glm::floor(exact);
        const GlyphAtlas::Glyph& glyph =
            find(character, static_cast<int>((exact.x - pixel.x) * Font::kPhases));
        _brush.draw({Quad::cornersOf(Rect::between(pixel + glyph.area.min(), pixel + glyph.area.max())),
                     glyph.texture, glyph.uv, color});
    }

private:
    const GlyphAtlas::Glyph& find(char32_t character, int phase) const {
        return GlyphAtlas::instance().glyph(_weight, character, _size, _outline, phase);
    }

    Brush& _brush;
    FontWeight _weight;
    /// Pixels of a glyph's picture to a design unit.
    float _density;
    float _size;
    float _outline;
    bool _pixelOnPixel;
};

/// The first line needs only its letters' height, and is shown even without that.
size_t linesThatFit(float height, float fontSize, float lineHeight) {
    return 1 + static_cast<size_t>(std::clamp((height / fontSize - 1) / lineHeight + 1e-3F, 0.F, 1e6F));
}

} // namespace

void TextBlock::setText(std::string text) {
    charactersRead += text.size(); // To tell whether it is new.
    if (text == _text)
        return;
    _text = std::move(text);
    _characters = printable(decodeUtf8(_text));
    _fittedTo.reset();
}

void TextBlock::fit(const TextStyle& style, Vec2 room) {
    const Measures measures{room,        style.size,     style.minSize,   style.weight,
                            style.wraps, style.ellipsis, style.lineHeight};
    if (std::exchange(_fittedTo, measures) == measures)
        return;

    Font& font = Font::of(style.weight);
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    // Lines that do not wrap are the same at every size, so they are set once, as far as the smallest shows.
    std::optional<Paragraph> unwrapped;
    SpaceRuns spaces(_characters);
    for (_fontSize = style.size;; _fontSize = std::max(smallest, _fontSize - kShrinkStep)) {
        const float width = room.x / _fontSize;
        const size_t lines = linesThatFit(room.y, _fontSize, style.lineHeight);
        // Where there is room for one line only, an ellipsis may as well fall inside a word.
        const bool wraps = style.wraps && (lines > 1 || !style.ellipsis);
        if (wraps) {
            _paragraph = Paragraph(font, _characters, width, true, lines, &spaces);
        } else {
            if (!unwrapped)
                unwrapped.emplace(font, _characters, room.x / smallest, false,
                                  linesThatFit(room.y, smallest, style.lineHeight));
            _paragraph = *unwrapped;
        }
        if (_paragraph.lines.size() <= lines && !_paragraph.hasMore && _paragraph.width() <= width &&
            !_paragraph.splitsWord)
            return;
        if (_fontSize <= smallest) {
            if (style.ellipsis)
                _paragraph.truncate(font, lines, width);
            else // It runs over the box, all of it.
                _paragraph = Paragraph(font, _characters, wraps ? width : Paragraph::kEndless, wraps,
                                       Paragraph::kAllLines, &spaces);
            return;
        }
    }
}

void TextBlock::draw(Brush& brush, const Rect& area, const TextStyle& style, Color color) {
    if (_text.empty() || color.a <= 0 || style.size <= 0)
        return;
    fit(style, area.size());
    const Color fade{1, 1, 1, color.a};
    if (style.shadow != Vec2(0))
        drawLetters(brush, Rect::between(area.min() + style.shadow, area.max() + style.shadow), style,
                    style.outline, style.shadowColor * fade);
    if (style.outline > 0)
        drawLetters(brush, area, style, style.outline, style.outlineColor * fade);
    drawLetters(brush, area, style, 0, color);
    _lastAxes = brush.placement().axes;
}

void TextBlock::drawLetters(Brush& brush, const Rect& area, const TextStyle& style, float outline,
                            Color color) const {
    Font& font = Font::of(style.weight);
    Pen pen(brush, style.weight, _fontSize, outline, brush.placement().axes == _lastAxes);
    const float pitch = style.lineHeight * _fontSize;
    const float height = pitch * static_cast<float>(_paragraph.lines.size());
    const float top = area.y + height + (area.height - height) * style.align.y;

    Vec2 position(0, top - pitch / 2 - kBaselineDrop * _fontSize);
    for (const Paragraph::Line& line : _paragraph.lines) {
        position.x = area.x + (area.width - line.width * _fontSize) * style.align.x;
        char32_t previous = 0;
        for (const char32_t character : line.characters) {
            position.x += font.kerning(std::exchange(previous, character), character) * _fontSize;
            pen.write(character, position, color);
            position.x += font.advance(character) * _fontSize;
        }
        position.y -= pitch;
    }
}

} // namespace Engine::Ui
