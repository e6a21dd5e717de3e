#pragma once

#include "engine/physics/ray.h"
#include "engine/scene/component.h"

namespace Engine {

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };

    Kind kind = Kind::Sphere;
    Vec3 center{0};
    /// Of a box.
    Vec3 size{1};
    /// Of a sphere or a capsule.
    float radius = 0.5F;
    /// Of a capsule, from tip to tip, along x (0), y (1) or z (2).
    float height = 1;
    int axis = 1;
};

/// A solid in its object's space that rays can hit while it is enabled. Nothing bounces off it.
class Collider : public Component {
public:
    static const std::vector<Collider*>& all();

    /// How far along the ray it is entered; nothing for a miss, or a ray that starts inside.
    std::optional<float> hitDistance(const Ray& ray) const;
    bool overlaps(const Collider& other) const;
    /// The corners of the box around it, in the world.
    std::array<Vec3, 8> corners() const;

    ColliderShape shape;
    /// Tells the TriggerListeners of both objects when another collider begins to overlap it.
    bool isTrigger = false;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// For a component beside a collider.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

} // namespace Engine
