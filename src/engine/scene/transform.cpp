/*
 * Keeps an object's local position, rotation and scale, and derives its world values by going up
 * the parents. Setters only mark the matrix stale, down through the subtree; matrix() rebuilds it
 * when asked. The world setters convert into the parent's space and then use the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Transform::setLocalPosition(Vec3 position) {
    _position = position;
    invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    _rotation = rotation;
    invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    _scale = scale;
    invalidate();
}

Quat Transform::rotation() const {
    return parent() ? parent()->rotation() * _rotation : _rotation;
}

Vec3 Transform::scale() const {
    return parent() ? parent()->scale() * _scale : _scale;
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    setLocalRotation(parent() ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

const Mat4& Transform::matrix() const {
    if (_stale) {
        const glm::mat3 turn = glm::mat3_cast(_rotation);
        const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0),
                         Vec4(turn[2] * _scale.z, 0), Vec4(_position, 1));
        // Asking the parent also refreshes its stale ancestors. invalidate() relies on that when
        // it stops early at a stale transform.
        _matrix = parent() ? parent()->matrix() * local : local;
        _stale = false;
    }
    return _matrix;
}

const Transform* Transform::parent() const {
    const SceneObject* parent = _object.parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::invalidate() {
    // Whatever is under a stale transform is stale already.
    if (std::exchange(_stale, true))
        return;
    for (SceneObject* child : _object.children())
        child->transform().invalidate();
}

} // namespace Engine
