/*
 * Casts rays against the enabled colliders and reports when something begins to overlap a trigger.
 * Each step finds all current contacts afresh and compares them with those of the step before,
 * which are kept in `contacts`; only pairs missing there are told to the listeners on both sides.
 * A lasting overlap is thus reported once, and again after it has ended and come back.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"

namespace Engine::Physics {
namespace {

using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

std::vector<Contact> contacts;

std::vector<Contact> findContacts() {
    std::vector<Contact> found;
    for (Collider* trigger : Collider::all()) {
        if (!trigger->isTrigger)
            continue;
        for (Collider* other : Collider::all()) {
            // Two overlapping triggers would turn up twice, as (a, b) and (b, a); the second is
            // dropped. Colliders of the same object never form a contact.
            const bool listed = other->isTrigger && std::ranges::count(found, Contact(other, trigger)) > 0;
            if (&other->object() != &trigger->object() && !listed && trigger->overlaps(*other))
                found.emplace_back(trigger, other);
        }
    }
    return found;
}

// Both handles are tested before every component, since a listener may destroy either object.
void tell(const Handle<Collider>& collider, const Handle<Collider>& other) {
    // By index, as a listener may add components.
    for (std::size_t i = 0; collider && other && i < collider->object().components().size(); ++i) {
        if (auto* listener = dynamic_cast<TriggerListener*>(collider->object().components()[i].get()))
            Log::guarded(collider->name(), [&] { listener->onTriggerEnter(*other); });
    }
}

} // namespace

std::optional<Hit> castRay(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<Hit> nearest;
    for (Collider* collider : Collider::all()) {
        // Layer 3 passes a mask of 8, as 8 >> 3 & 1 is 1. The layer must lie within 0 to 31 for
        // the shift to be defined.
        if ((layerMask >> collider->object().layer() & 1) == 0)
            continue;
        const std::optional<float> distance = collider->hitDistance(ray);
        // The limit is inclusive, and of two equally distant colliders the later one in the list
        // wins.
        if (distance && *distance <= (nearest ? nearest->distance : maxDistance))
            nearest = Hit{collider, ray.at(*distance), *distance};
    }
    return nearest;
}

void step() {
    // The new contacts are stored before any listener runs. The loop walks that shared list, so a
    // listener must not call step itself.
    const std::vector<Contact> before = std::exchange(contacts, findContacts());
    for (const auto& [a, b] : contacts) {
        if (std::ranges::count(before, Contact(a, b)) == 0) {
            tell(a, b);
            tell(b, a);
        }
    }
}

} // namespace Engine::Physics
