/*
 * Makes texts in three manners, all starting from `label`, which sets the style and a fixed
 * height. `word` and `paragraph` add a `TextFitter`, which resizes one side of the box whenever
 * the text changes: the width for a word, the height for a paragraph. Height depends on the width
 * at which the text wraps, so a paragraph has the layouts above it arranged before it is measured.
 */
#include "scenes/kit/labels.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/layout.h"

namespace Scenes {

namespace {

// Text may shrink to this share of its size: 28 goes down to 18.2.
constexpr float kSmallestShare = 0.65F;
constexpr float kTallestParagraph = 380;

/// Sizes one side of its box to a text.
class TextFitter : public Ui::Element {
public:
    TextFitter(Ui::Text& text, int axis, float padding, float least, float most)
        : _text(text), _axis(axis), _padding(padding), _least(least), _most(most) {}

    // Rows and columns read the size before this is arranged, so it is brought up to date earlier too.
    void onLateUpdate() override {
        // Only a height depends on a width given from above, and the walk up through the parents
        // is made only for a new text.
        if (_axis == 1 && _measured != _text->text())
            arrangeDownTo(object());
        arrange();
    }

    void arrange() override {
        const float wrapWidth = _axis == 0 ? Ui::Paragraph::kEndless : box().size().x;
        // For a width the wrap width is always endless, so only a new text counts; for a height a
        // new box width does too. A change of style alone is not noticed.
        if (_measured == _text->text() && _wrapWidth == wrapWidth)
            return;
        _measured = _text->text();
        _wrapWidth = wrapWidth;

        Vec2 most(Ui::Paragraph::kEndless);
        most[_axis] = _most;
        // Padding is added before the limits apply: in a toast, a text 87.3 wide gives 88 + 60 =
        // 148, which is raised to the least width of 200.
        const float length = std::ceil(_text->preferredSize(wrapWidth, most)[_axis]) + _padding;
        setLength(box(), _axis, std::clamp(length, _least, _most));
    }

private:
    Handle<Ui::Text> _text;
    int _axis;
    float _padding, _least, _most;
    // Unset until the first measuring, so that even an empty text differs from it.
    std::optional<std::string> _measured;
    float _wrapWidth = 0;
};

} // namespace

Widget<Ui::Text> label(Node parent, std::string text, LabelOptions options) {
    const Node node = group(parent, "Label");
    auto& shown = node.add<Ui::Text>();
    const TextLook& look = options.look;
    shown.setText(std::move(text));
    shown.color = options.color.value_or(look.color);
    shown.style = {.size = look.size,
                   .minSize = look.size * kSmallestShare,
                   .weight = look.isBold ? Ui::FontWeight::ExtraBold : Ui::FontWeight::SemiBold,
                   .align = options.align,
                   .wraps = options.lines > 1,
                   .outline = look.edge,
                   .outlineColor = Theme::kInk};
    // At size 20 with a line height of 1.2, two lines give 48 + 2 = 50.
    return Widget(node, shown).height(std::ceil(look.size * shown.style.lineHeight * options.lines) + 2);
}

Widget<Ui::Text> word(Node parent, std::string text, LabelOptions options) {
    const auto widget = label(parent, std::move(text), options);
    // The outline sticks out on both sides, hence twice the edge.
    hugText(widget, *widget, 2 + 2 * options.look.edge, 1, Ui::Canvas::kDesignSize.x);
    return widget;
}

Widget<Ui::Text> paragraph(Node parent, std::string text, LabelOptions options) {
    const auto widget = label(parent, std::move(text), options);
    // `label` wraps only when given more than one line, but a paragraph must always do so. Its
    // least height below is the one `label` has just set, so `lines` acts as a minimum.
    widget->style.wraps = true;
    widget.object().add<TextFitter>(*widget, 1, 2.0F, widget.box().sizeDelta().y, kTallestParagraph);
    return widget;
}

void hugText(Node node, Ui::Text& text, float padding, float least, float most) {
    // Arranged at once, so that the width is right for code that goes on building, not only from
    // the next update.
    node.object().add<TextFitter>(text, 0, padding, least, most).arrange();
}

} // namespace Scenes
