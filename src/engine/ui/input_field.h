#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine::Ui {

/// One line of text that the player edits. A tap starts the edit; the enter key, the back key, a touch
/// elsewhere or hiding the field ends it.
class InputField : public Control, public ClickListener {
public:
    /// The field that is being edited, or null.
    static InputField* focused();

    std::string text() const;
    /// Drops control characters, characters of no width beyond `kMostWithoutWidth` in a row, and whatever
    /// is beyond the limit.
    void setText(std::string_view text);

    void beginEdit();
    void endEdit();
    /// For the frame: applies this frame's typing.
    void readKeyboard();

    void onPointerClick(const PointerEvent& event) override;
    void arrange() override { show(); }

    Signal<const std::string&> onEndEdit;
    /// In characters; 0 for none.
    size_t characterLimit = 0;
    /// Shows the text; on an object under the field's.
    Handle<Text> label;
    /// Optional: shown only while the field is empty.
    Handle<Graphic> placeholder;

protected:
    void onDisable() override;

private:
    class Caret;

    void apply(const TextInput& input);
    void insert(std::string_view text);
    void erase(size_t index);
    void show();
    /// The character at `index` of what is shown: the text, with the composition at the caret.
    char32_t shownAt(size_t index) const;
    /// Where what is shown starts and ends, for a line of `room` ems.
    std::pair<size_t, size_t> inView(float room) const;

    std::u32string _text;
    /// What an input method is still composing, shown at the caret.
    std::u32string _composition;
    size_t _caret = 0;
    bool _allSelected = false;
    double _lastTypedTime = 0;
    Handle<Caret> _caretView;
    /// Whether the label may not show the whole text while the field is not being edited.
    bool _labelStale = true;
};

} // namespace Engine::Ui
