/*
 * Works out where objects lie on the screen, deriving each placement from the one above it. For an
 * object, its elements arrange first, then its box is settled and its transform applied, and last
 * its elements alter the result. Visits go depth first, so a parent's elements are seen before its
 * children are laid out.
 */
#include "engine/ui/placement.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

Placement screenPlacement() {
    const Vec2 screen(Screen::size().width, Screen::size().height);
    // Local (0, 0) is the middle of the screen, and one unit is Canvas::scale() pixels long.
    return {.axes = glm::mat2(Canvas::scale()),
            .origin = screen / 2.F,
            .rect = Canvas::screenArea(),
            .clip = Rect::between({0, 0}, screen)};
}

/// By index, because an element may add a component meanwhile.
template <class Action>
void forEachElement(const SceneObject& object, Action action) {
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (auto* element = component.running() ? dynamic_cast<Element*>(&component) : nullptr)
            action(*element);
    }
}

Placement placeUnder(const Placement& parent, SceneObject& object) {
    forEachElement(object, [](Element& element) { element.arrange(); });

    // Starting from a copy hands the parent's clip, tint and flags down to this object.
    Placement placement = parent;
    if (const Box* box = object.get<Box>()) {
        box->settle(parent.rect);
        placement.rect = box->rectIn(parent.rect);
    }
    const Transform& transform = object.transform();
    const glm::mat2 turn(glm::mat3_cast(transform.localRotation()));
    const Vec3 scale = transform.localScale();
    placement.origin = parent.toScreen(transform.localPosition());
    placement.axes = parent.axes * glm::mat2(turn[0] * scale.x, turn[1] * scale.y);

    // Comes last, so that the elements find rect, origin and axes finished.
    forEachElement(object, [&](const Element& element) { element.affect(placement); });
    return placement;
}

void visitTree(const SceneObject& object, const Placement& placement, const ElementVisitor& visitor) {
    forEachElement(object, [&](Element& element) { visitor(element, placement); });
    for (SceneObject* child : object.children())
        if (child->activeInHierarchy() && !child->get<Canvas>())
            visitTree(*child, placeUnder(placement, *child), visitor);
}

} // namespace

Placement Placement::of(SceneObject& object) {
    SceneObject* parent = object.parent();
    // Climbs until no Box is found above, then places the objects on the way back down.
    return placeUnder(parent && parent->getInParents<Box>() ? of(*parent) : screenPlacement(), object);
}

Rect Placement::bounds() const {
    // Half the upright extent: a 100 by 40 box at scale 1, turned by 90 degrees, reaches (20, 50)
    // from its center.
    const Vec2 reach = (glm::abs(axes[0] * rect.width) + glm::abs(axes[1] * rect.height)) / 2.F;
    const Vec2 center = toScreen(rect.center());
    return Rect::between(center - reach, center + reach);
}

void visitElements(const Canvas& canvas, const ElementVisitor& visitor) {
    visitTree(canvas.object(), Placement::of(canvas.object()), visitor);
}

} // namespace Engine::Ui
