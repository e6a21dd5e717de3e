/*
 * Finds an element's box on first use, and applies groups and masks to placements.
 */
#include "engine/ui/element.h"

#include "engine/ui/placement.h"

namespace Engine::Ui {

Box& Element::box() const {
    if (!_box)
        _box = Box::of(object());
    return *_box;
}

void Group::affect(Placement& placement) const {
    // Multiplied, so nested fades compound: 0.5 under 0.5 leaves 0.25.
    placement.tint.a *= clamp01(alpha);
    placement.interactable &= interactable;
    placement.blocksPointer &= blocksPointer;
}

void Mask::affect(Placement& placement) const {
    placement.clip = placement.visibleBounds();
}

} // namespace Engine::Ui
