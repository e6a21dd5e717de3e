#pragma once

#include "engine/ui/element.h"
#include "engine/ui/placement.h"

namespace Engine::Ui {

/// What lies where on the screen at the moment when it is made. Good until the end of the frame.
class HitTest {
public:
    struct Entry {
        Element* element;
        Placement placement;
    };

    HitTest();

    /// Every element that is shown, in drawing order.
    const std::vector<Entry>& entries() const { return _entries; }

    /// The topmost interface object that stops a finger at this screen point, or null.
    SceneObject* elementAt(Vec2 point) const;
    /// That or, where the interface lets the finger through, the nearest 3D collider's object.
    SceneObject* objectAt(Vec2 point) const;
    /// Whether an element that stops fingers all over the screen is drawn after all of `object`.
    bool isCovered(const SceneObject& object) const;

private:
    std::vector<Entry> _entries;
};

/// The object that hears a `Listener`'s events when `hit` is hit: itself or the nearest above it. May be
/// null.
template <class Listener>
SceneObject* receiverFor(SceneObject* hit) {
    const auto listens = [](const auto& component) {
        return component->running() && dynamic_cast<Listener*>(component.get());
    };
    while (hit && std::ranges::none_of(hit->components(), listens))
        hit = hit->parent();
    return hit;
}

} // namespace Engine::Ui
