#pragma once

#include "engine/ui/element.h"
#include "engine/ui/text/text_block.h"

namespace Engine::Ui {

/// English or Japanese text in a box. There is no markup, and any bytes are safe to show.
class Text : public Graphic {
public:
    Text() { blocksPointer = false; }

    const std::string& text() const { return _block.text(); }
    void setText(std::string text) { _block.setText(std::move(text)); }

    /// The room that the text takes at the style's full size, when wrapped to `width`. Beyond `most`, it is
    /// only known to be larger, so that a long text is not read to its end.
    Vec2 preferredSize(float width = Paragraph::kEndless, Vec2 most = Vec2(Paragraph::kEndless)) const;

    /// The style's size, less what the text has to shrink to fit the box.
    float fittedSize();

    void draw(Brush& brush) override;

    TextStyle style;

private:
    TextBlock _block;
};

} // namespace Engine::Ui
