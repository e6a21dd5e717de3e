#include "common/utils/extension_transform.h"

#include "engine/core/text.h"

namespace Kavo::Common::Utils {

using namespace Engine;

namespace {

Vec3 with(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void ExtensionTransform::DoRecursive(Transform& trans, const std::function<void(Transform&)>& callback) {
    trans.object().visit([&](SceneObject& object) { callback(object.transform()); });
}

void ExtensionTransform::LerpLookAt(Transform& trans, Vec3 dest, float speed) {
    const Quat from = trans.rotation();
    const Quat to = rotationLookingAlong(dest - trans.position());
    // A rotation and its negative are the same; the nearer one is the short way round.
    trans.setRotation(glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, clamp01(speed))));
}

void ExtensionTransform::ResetTransformation(Transform& trans) {
    trans.setPosition(Vec3(0));
    trans.setLocalRotation(kNoRotation);
    trans.setLocalScale(Vec3(1));
}

float ExtensionTransform::setCoordinate(Transform& trans, int axis, float value) {
    const Vec3 before = trans.position();
    trans.setPosition(with(before, axis, value));
    return before[axis];
}

void ExtensionTransform::setLocalCoordinate(Transform& trans, int axis, float value) {
    trans.setLocalPosition(with(trans.localPosition(), axis, value));
}

void ExtensionTransform::setScaleFactor(Transform& trans, int axis, float value) {
    trans.setLocalScale(with(trans.localScale(), axis, value));
}

std::string ExtensionVector3::ToString(Vec3 v) {
    return fmt::format("{{x:{}, y:{}, z:{}}}", v.x, v.y, v.z);
}

} // namespace Kavo::Common::Utils
