#pragma once

#include "engine/ui/control.h"

namespace Engine::Ui {

/// Chooses a value from left to right.
class Slider : public Control, public DragListener {
public:
    float value() const { return _value; }
    /// Clamps, and tells onValueChanged if that is a change.
    void setValue(float value);

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void arrange() override;

    Signal<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    /// Optional. Its right anchor follows the value across its parent.
    Handle<Box> fill;
    /// Optional. Its anchor follows the value across its parent, which is then the track that the finger is
    /// measured on. Without a knob the track is the slider's own box.
    Handle<Box> knob;

private:
    void follow(const PointerEvent& event);

    float _value = 0;
};

} // namespace Engine::Ui
