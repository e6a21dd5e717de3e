/*
 * Measures text in CSS pixels and draws it in screen pixels, from glyph pictures that are rendered
 * once and then kept. Drawing moves a pen along by kerning and advance, in fractions of a pixel,
 * and adds the lines under or through the text last.
 */
#include "device/web/typeface.h"

#include "engine/core/text.h"
#include "engine/ui/text/paragraph.h"

#include <cmath>

namespace Device {

using namespace Engine::Ui;

Typeface::Typeface(Style style, float scale)
    : _font(Font::of(style.bold ? FontWeight::ExtraBold : FontWeight::SemiBold)),
      _style(style),
      _em(static_cast<float>(style.size) * scale) {}

int Typeface::width(std::string_view text) const {
    return static_cast<int>(
        std::lround(lineWidth(_font, Engine::decodeUtf8(text)) * static_cast<float>(_style.size)));
}

void Typeface::draw(Raster& raster, std::string_view text, const Area& box, Engine::Pixel color) {
    // The row this many ems above the baseline. With an em of 20 and the box at 100, the baseline
    // is at 121 and the underline at 124.
    const auto rowAt = [&](float ems) {
        return box.top + static_cast<int>(std::lround((kAscent - ems) * _em));
    };
    auto pen = static_cast<float>(box.left);
    char32_t previous = 0;
    for (const char32_t character : Engine::decodeUtf8(text)) {
        if (previous)
            pen += _font.kerning(previous, character) * _em;
        const float column = std::floor(pen);
        // The pen's fraction picks a rendering: with 4 phases, 10.6 would give column 10 and phase
        // 2.
        const int phase = static_cast<int>((pen - column) * Font::kPhases);
        const auto [entry, isNew] = _glyphs.try_emplace({character, phase});
        if (isNew)
            entry->second = _font.render(character, _em, 0, phase);

        const GlyphPicture& glyph = entry->second;
        const int left = static_cast<int>(column) + glyph.left, top = rowAt(0) - glyph.top;
        raster.paint({{left, top, left + glyph.width, top + glyph.height}}, [&](int x, int y) {
            return Raster::faded(color, glyph.coverage[(y - top) * glyph.width + x - left] / 255.F);
        });
        pen += _font.advance(character) * _em;
        previous = character;
    }

    const auto rule = [&](int row) {
        // At least one pixel thick, and two from an em of 26.
        raster.fill({{box.left, row, box.right, row + std::max(1, static_cast<int>(_em / 13))}}, color);
    };
    if (_style.underlined)
        rule(rowAt(-.13F));
    if (_style.struck)
        rule(rowAt(.33F));
}

} // namespace Device
