#include "engine/ui/text.h"

#include "engine/core/text.h"
#include "engine/ui/brush.h"

namespace Engine::Ui {

Vec2 Text::preferredSize(float width) const {
    const Paragraph paragraph(Font::of(style.weight), decodeUtf8(text()),
                              style.wraps ? width / style.size : Paragraph::kEndless);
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
