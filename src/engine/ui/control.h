#pragma once

#include "engine/core/callback.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Something that a finger operates, anywhere in its box or on a picture under it.
class Control : public Element, public PressListener {
public:
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Interactable, and so is every Group above.
    bool isOperable() const;
    /// A finger is holding it down.
    bool isPressed() const { return _pressed; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void affect(Placement& placement) const override;
    bool catches(Vec2 /*point*/) const override { return catchesWholeBox; }

    Signal<bool> onPressedChanged;
    Signal<bool> onInteractableChanged;
    /// Multiplies the object and everything under it while it is not interactable.
    Color disabledTint{0.82F, 0.8F, 0.8F, 0.6F};
    /// Otherwise only its pictures catch fingers.
    bool catchesWholeBox = true;

protected:
    void onDisable() override;

private:
    void setPressed(bool pressed);

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine::Ui
