/*
 * Turns a finger's place along a track into a value, and the value back into the anchors of the
 * fill and knob at the next arrange.
 */
#include "engine/ui/slider.h"

namespace Engine::Ui {

void Slider::setValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    // The value is stored before the signal, so listeners already read the new one. minValue must
    // not exceed maxValue.
    if (std::exchange(_value, value) != value)
        onValueChanged(value);
}

void Slider::onPointerDown(const PointerEvent& event) {
    // Has to come first, because follow does nothing unless the control counts as pressed.
    Control::onPointerDown(event);
    follow(event);
}

void Slider::onDrag(const PointerEvent& event) {
    follow(event);
}

void Slider::follow(const PointerEvent& event) {
    const Box& track = knob ? *knob->object().parent()->getInParents<Box>() : box();
    const Rect rect = track.rect();
    // On a track 200 wide, a finger 50 from its left gives 0.25. A track without width gives no
    // finite share and is ignored.
    const float share = (track.screenToLocal(event.position).x - rect.x) / rect.width;
    if (isPressed() && std::isfinite(share))
        setValue(lerp(minValue, maxValue, share));
}

void Slider::arrange() {
    // The limits can change without setValue, so the stored value may lie outside them.
    const float share = maxValue > minValue ? clamp01((_value - minValue) / (maxValue - minValue)) : 0;
    if (fill && fill->anchorMax().x != share)
        fill->setAnchors(fill->anchorMin(), {share, fill->anchorMax().y});
    if (knob && (knob->anchorMin().x != share || knob->anchoredPosition().x != 0)) {
        knob->setAnchors({share, knob->anchorMin().y}, {share, knob->anchorMax().y});
        knob->setAnchoredPosition({0, knob->anchoredPosition().y});
    }
}

} // namespace Engine::Ui
