/*
 * Answers ray, overlap and corner queries for colliders. Each query first has inWorld turn the
 * shape and its transform into a RoundedBox, so one algorithm serves all kinds of shape. Ray and
 * overlap tests then approach the answer in steps through nearestInCore, up to kMaxSteps. Enabled
 * colliders enter themselves in a shared roster, which `all` exposes.
 */
#include "engine/physics/collider.h"

#include "engine/scene/roster.h"

namespace Engine {
namespace {

constexpr float kTouching = 1e-4f;
constexpr int kMaxSteps = 64;

/// Every shape is a box grown by a radius: a sphere's box is a point and a capsule's a line.
struct RoundedBox {
    // Turns the point into the box's own axes, clamps it to the half sizes and turns it back. A
    // point inside the core returns itself, apart from rounding. The radius is left to the caller.
    Vec3 nearestInCore(Vec3 point) const {
        return center +
               rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
    }

    Vec3 center;
    Quat rotation;
    Vec3 halfSize{0};
    float radius = 0;
};

RoundedBox inWorld(const Collider& collider) {
    const ColliderShape& shape = collider.shape;
    const Vec3 scale = glm::abs(collider.transform().scale());
    RoundedBox box{collider.transform().toWorld(shape.center), collider.transform().rotation()};
    switch (shape.kind) {
    case ColliderShape::Kind::Box: box.halfSize = glm::abs(shape.size) * scale / 2.f; break;
    case ColliderShape::Kind::Sphere:
        box.radius = shape.radius * std::max({scale.x, scale.y, scale.z});
        break;
    case ColliderShape::Kind::Capsule:
        const int axis = std::clamp(shape.axis, 0, 2);
        // The two axes across the capsule set its radius. With radius 0.5, height 2, axis 1 and
        // scale (1, 3, 2) the radius is 0.5 * 2 = 1 and the half length 2 * 3 / 2 - 1 = 2, so the
        // tip lies 3 from the centre. A capsule shorter than its width becomes a sphere.
        box.radius = shape.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        box.halfSize[axis] = std::max(shape.height * scale[axis] / 2 - box.radius, 0.f);
        break;
    }
    return box;
}

} // namespace

const std::vector<Collider*>& Collider::all() {
    return roster<Collider>();
}

std::optional<float> Collider::hitDistance(const Ray& ray) const {
    // The solid is convex, so it lies wholly beyond the plane that touches its nearest point: step to that
    // plane.
    const RoundedBox box = inWorld(*this);
    float distance = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const Vec3 towards = box.nearestInCore(ray.at(distance)) - ray.at(distance);
        const float gap = glm::length(towards) - box.radius;
        // The tolerance grows with distance, as float precision falls: at 100 it is twice
        // kTouching. Being this close at step 0 means that the ray starts inside or touching,
        // which is no hit.
        if (gap < kTouching * (1 + distance / 100))
            return step > 0 ? std::optional(distance) : std::nullopt;
        const float approach = glm::dot(glm::normalize(towards), ray.direction);
        // The ray runs along the plane or away from it and can never reach the solid. Written as a
        // negation, the test also stops on NaN.
        if (!(approach > kTouching))
            break;
        // A gap of 3 approached at a cosine of 0.5 allows a step of 6 without passing the surface.
        distance += gap / approach;
    }
    return std::nullopt;
}

bool Collider::overlaps(const Collider& other) const {
    // Going back and forth between two convex solids closes in on their nearest points.
    const RoundedBox a = inWorld(*this);
    const RoundedBox b = inWorld(other);
    Vec3 onB = b.center;
    for (int step = 0; step < kMaxSteps; ++step) {
        const Vec3 onA = a.nearestInCore(onB);
        const Vec3 before = std::exchange(onB, b.nearestInCore(onA));
        if (glm::distance(onA, onB) < a.radius + b.radius + kTouching)
            return true;
        // An unchanged point on b would give the same point on a again, so the gap is final.
        if (before == onB)
            break;
    }
    return false;
}

std::array<Vec3, 8> Collider::corners() const {
    const RoundedBox box = inWorld(*this);
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sides: 5 is binary 101 and gives (1, -1, 1). The corners
        // follow the collider's rotation.
        const Vec3 side = Vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f;
        corners[i] = box.center + box.rotation * (side * (box.halfSize + box.radius));
    }
    return corners;
}

void Collider::onEnable() {
    roster<Collider>().push_back(this);
}

void Collider::onDisable() {
    // The roster holds plain pointers, so a collider must be taken out before it is destroyed.
    std::erase(roster<Collider>(), this);
}

} // namespace Engine
