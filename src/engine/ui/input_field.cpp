#include "engine/ui/input_field.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/brush.h"

namespace Engine::Ui {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kStroke = 2;
constexpr float kCaretEms = 1.15F;

Handle<InputField> focusedField;

} // namespace

/// Draws the caret, the line under a composition and the selection, over the label.
class InputField::Caret : public Element {
public:
    void draw(Brush& brush) override {
        if (field.get() != focused() || !field)
            return;
        Text& label = *field->label;
        const float size = label.fittedSize();
        const Rect area = brush.placement().rect;
        const auto widthOf = [&](size_t count) {
            return lineWidth(Font::of(label.style.weight), std::u32string_view(shown).substr(0, count)) *
                   size;
        };
        const float width = widthOf(shown.size());
        const float left = area.x + (area.width - width) * label.style.align.x;
        const float pitch = label.style.lineHeight * size;
        const float height = kCaretEms * size;
        const float bottom = area.y + (area.height - pitch) * label.style.align.y + (pitch - height) / 2;
        const float caretX = left + widthOf(index);
        const float compositionX = left + widthOf(index - std::min(index, field->_composition.size()));

        if (field->_allSelected)
            brush.draw({left, bottom, width, height}, label.color.withAlpha(0.25F));
        brush.draw({compositionX, bottom, caretX - compositionX, kStroke}, label.color);
        if (std::fmod(Time::real() - field->_lastTypedTime, kBlinkPeriod) < kBlinkPeriod / 2)
            brush.draw({caretX, bottom, kStroke, height}, label.color);
    }

    Handle<InputField> field;
    /// What the label shows, and where in that the caret stands.
    std::u32string shown;
    size_t index = 0;
};

InputField* InputField::focused() {
    return focusedField.get();
}

std::string InputField::text() const {
    return encodeUtf8(_text);
}

void InputField::setText(std::string_view text) {
    _allSelected = true;
    insert(text);
    show();
}

void InputField::beginEdit() {
    if (focused() == this)
        return;
    if (focused())
        focused()->endEdit();
    if (label && !_caretView) {
        _caretView = label->object().add<Caret>();
        _caretView->field = this;
    }
    focusedField = this;
    _caret = _text.size();
    _lastTypedTime = Time::real();
    Input::beginTextInput(box().screenRect());
}

void InputField::endEdit() {
    if (focused() != this)
        return;
    focusedField = nullptr;
    Input::endTextInput();
    if (!_composition.empty())
        insert(encodeUtf8(_composition));
    _allSelected = false;
    show();
    onEndEdit(text());
}

void InputField::readKeyboard() {
    for (const TextInput& input : Input::textInput())
        if (focused() == this)
            apply(input);
    if (Input::backPressed() || !interactable())
        endEdit();
}

void InputField::apply(const TextInput& input) {
    using enum TextInput::Kind;
    _lastTypedTime = Time::real();
    switch (input.kind) {
    case Insert: insert(input.text); break;
    case Compose:
        if (!input.text.empty())
            insert("");
        _composition = decodeUtf8(input.text);
        break;
    case Backspace: erase(_caret - 1); break;
    case Delete: erase(_caret); break;
    case Left: _caret -= _caret > 0 ? 1 : 0; break;
    case Right: _caret += _caret < _text.size() ? 1 : 0; break;
    case Home: _caret = 0; break;
    case End: _caret = _text.size(); break;
    case SelectAll: break;
    case Submit: endEdit(); break;
    }
    _allSelected = input.kind == SelectAll;
}

/// At the caret, in place of the selection and the composition.
void InputField::insert(std::string_view text) {
    _labelStale = true;
    if (std::exchange(_allSelected, false)) {
        _text.clear();
        _caret = 0;
    }
    _composition.clear();
    // As in a label, no more than kMostWithoutWidth characters of no width stand in a row: those before the
    // caret and those after it.
    size_t before = 0, after = 0;
    while (before < kMostWithoutWidth && before < _caret && hasNoWidth(_text[_caret - 1 - before]))
        ++before;
    while (after < kMostWithoutWidth && _caret + after < _text.size() && hasNoWidth(_text[_caret + after]))
        ++after;
    const std::u32string typed = decodeUtf8(text);
    const auto isControl = [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); };
    // Those after the caret join only the last run of what is typed: what follows its last letter. Where the
    // limit may cut that letter off, they join every run.
    size_t lastRun = 0;
    if (characterLimit == 0 || _text.size() + typed.size() <= characterLimit)
        for (size_t i = 0; i < typed.size(); ++i)
            if (!isControl(typed[i]) && !hasNoWidth(typed[i]))
                lastRun = i + 1;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char32_t character = typed[i];
        const bool hasWidth = !hasNoWidth(character);
        if (isControl(character) || (characterLimit != 0 && _text.size() >= characterLimit) ||
            (!hasWidth && before + (i >= lastRun ? after : 0) >= kMostWithoutWidth))
            continue;
        before = hasWidth ? 0 : before + 1;
        _text.insert(_caret++, 1, character);
    }
}

/// The selection, or else the character at `index` if there is one.
void InputField::erase(size_t index) {
    _labelStale = true;
    if (_allSelected) {
        insert("");
    } else if (index < _text.size()) {
        _text.erase(index, 1);
        _caret = index;
    }
}

void InputField::show() {
    const bool isFocused = focused() == this && _caretView;
    if (!isFocused && !_labelStale)
        return; // The label shows the whole text already; setting it again would cost as much as it is long.
    if (placeholder)
        placeholder->setEnabled(_text.empty() && _composition.empty());
    if (!label)
        return;
    label->style.wraps = false;
    if (!isFocused) {
        label->setText(encodeUtf8(std::u32string(_text).insert(_caret, _composition)));
        _labelStale = false;
        return;
    }
    _labelStale = true;
    const TextStyle& style = label->style;
    const auto [start, end] =
        inView(label->box().size().x / (style.minSize > 0 ? style.minSize : style.size));
    std::u32string shown;
    for (size_t i = start; i < end; ++i)
        shown += shownAt(i);
    _caretView->shown = shown;
    _caretView->index = _caret + _composition.size() - start;
    label->setText(encodeUtf8(shown));
}

char32_t InputField::shownAt(size_t index) const {
    if (index < _caret)
        return _text[index];
    if (index < _caret + _composition.size())
        return _composition[index - _caret];
    return _text[index - _composition.size()];
}

/// A line too long for the label loses its far end, so that the caret stays in view. Each way it reads only
/// as far as the label shows.
std::pair<size_t, size_t> InputField::inView(float room) const {
    Font& font = Font::of(label->style.weight);
    const size_t caret = _caret + _composition.size();
    const size_t length = _text.size() + _composition.size();
    // How wide the line from `start` grows with the character at `index`.
    const auto growth = [&](size_t start, size_t index) {
        return font.advance(shownAt(index)) +
               (index > start ? font.kerning(shownAt(index - 1), shownAt(index)) : 0);
    };
    float width = 0;
    size_t end = 0;
    while (end < length && width + growth(0, end) <= room)
        width += growth(0, end++);
    if (end >= caret)
        return {0, end};
    width = 0;
    size_t start = caret;
    while (start > 0) {
        const float wider = width + font.advance(shownAt(start - 1)) +
                            (start < caret ? font.kerning(shownAt(start - 1), shownAt(start)) : 0);
        if (wider > room)
            break;
        width = wider;
        --start;
    }
    return {start, caret};
}

void InputField::onPointerClick(const PointerEvent& /*event*/) {
    if (isOperable())
        beginEdit();
}

void InputField::onDisable() {
    Control::onDisable();
    endEdit();
}

} // namespace Engine::Ui
