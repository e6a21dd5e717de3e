/*
 * Measures text without drawing it, and leaves fitting and drawing to its text block.
 */
#include "engine/ui/text.h"

#include "engine/core/text.h"
#include "engine/ui/brush.h"

namespace Engine::Ui {

Vec2 Text::preferredSize(float width, Vec2 most) const {
    const float pitch = style.lineHeight * style.size;
    // One line more than fits whole, enough to show that the text is too tall: at a pitch of 30, a
    // limit of 100 reads 4 lines, or 120.
    const size_t lines =
        std::isfinite(most.y) ? static_cast<size_t>(std::max(most.y / pitch, 0.F)) + 1 : Paragraph::kAllLines;
    // Paragraph measures in ems, hence the divisions by size here and the multiplication in the
    // result.
    const Paragraph paragraph(Font::of(style.weight), _block.characters(),
                              style.wraps ? width / style.size : most.x / style.size, style.wraps, lines);
    return Vec2(paragraph.width(), style.lineHeight * static_cast<float>(paragraph.lines.size())) *
           style.size;
}

float Text::fittedSize() {
    _block.fit(style, box().size());
    return _block.fontSize();
}

void Text::draw(Brush& brush) {
    _block.draw(brush, brush.placement().rect, style, color);
}

} // namespace Engine::Ui
