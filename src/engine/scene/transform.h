#pragma once

#include "engine/core/math.h"

namespace Engine {

class SceneObject;

/// Where a scene object is. "Local" is relative to its parent; the rest is in the world.
class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;

    SceneObject& object() const { return _object; }

    Vec3 localPosition() const { return _position; }
    Quat localRotation() const { return _rotation; }
    Vec3 localScale() const { return _scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    /// Exact unless a rotated object lies under one that is scaled unevenly.
    Vec3 scale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    /// The object's -z in the world: where a camera looks.
    Vec3 forward() const { return rotation() * Vec3{0, 0, -1}; }
    void lookAt(Vec3 point) { setRotation(rotationLookingAlong(point - position())); }

    /// From the object's space to the world's; worked out when asked for, and kept until something moves.
    const Mat4& matrix() const;
    Vec3 toWorld(Vec3 point) const { return matrix() * Vec4(point, 1); }
    Vec3 toLocal(Vec3 point) const { return glm::inverse(matrix()) * Vec4(point, 1); }

private:
    friend SceneObject;
    const Transform* parent() const;
    void invalidate();

    SceneObject& _object;
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable bool _stale = true;
    mutable Mat4 _matrix{1};
};

} // namespace Engine
