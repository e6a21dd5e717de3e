/*
 * Tracks whether a control is held and usable, and signals either only when it changes. A press
 * counts only if the control is operable as the finger lands; lifting or disabling ends it.
 */
#include "engine/ui/control.h"

#include "engine/ui/placement.h"

namespace Engine::Ui {

void Control::setInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    // Released first, so that listeners to the change no longer find it pressed.
    setPressed(false);
    onInteractableChanged(interactable);
}

bool Control::isOperable() const {
    return _interactable && running() && Placement::of(object()).interactable;
}

void Control::onPointerDown(const PointerEvent& /*event*/) {
    setPressed(isOperable());
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    setPressed(false);
}

void Control::affect(Placement& placement) const {
    if (!_interactable)
        placement.tint = placement.tint * disabledTint;
}

void Control::onDisable() {
    setPressed(false);
}

void Control::setPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        onPressedChanged(pressed);
}

} // namespace Engine::Ui
