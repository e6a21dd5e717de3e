/*
 * Passes a click on as onClick, if the control is operable at that moment.
 */
#include "engine/ui/button.h"

namespace Engine::Ui {

Handle<Image> Button::image() const {
    return face ? face : object().get<Image>();
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (isOperable())
        onClick();
}

} // namespace Engine::Ui
