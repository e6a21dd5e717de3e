#pragma once

#include "engine/ui/text/paragraph.h"
#include "engine/ui/text/text_style.h"

#include <optional>
#include <tuple>

namespace Engine::Ui {

class Brush;

/// Text set into a rectangle. It is set again only when the text, the rectangle's size or the measures
/// change.
class TextBlock {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// The text as it is set: only what `printable` keeps.
    const std::u32string& characters() const { return _characters; }

    /// Wraps, shrinks and cuts the text to `room`.
    void fit(const TextStyle& style, Vec2 room);
    /// As last fitted.
    const Paragraph& paragraph() const { return _paragraph; }
    float fontSize() const { return _fontSize; }

    void draw(Brush& brush, const Rect& area, const TextStyle& style, Color color);

private:
    using Measures = std::tuple<Vec2, float, float, FontWeight, bool, bool, float>;

    void drawLetters(Brush& brush, const Rect& area, const TextStyle& style, float outline,
                     Color color) const;

    std::string _text;
    std::u32string _characters;
    std::optional<Measures> _fittedTo;
    Paragraph _paragraph;
    float _fontSize = 0;
    /// The scale and turn at which it was last drawn.
    glm::mat2 _lastAxes{0};
};

} // namespace Engine::Ui
