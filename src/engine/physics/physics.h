#pragma once

#include "engine/physics/collider.h"

namespace Engine::Physics {

struct Hit {
    Handle<Collider> collider;
    Vec3 point;
    float distance;
};

/// The nearest collider, triggers included, on a layer whose bit is set in the mask.
std::optional<Hit> castRay(const Ray& ray, float maxDistance, std::uint32_t layerMask = ~0U);

/// Reports new overlaps with triggers. The frame calls it after each fixed step.
void step();

} // namespace Engine::Physics
