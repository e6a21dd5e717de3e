#pragma once

#include "engine/scene/scene_object.h"

namespace Kavo::Common::Utils {

/// Shorthands for changing a transform. Positions are in the world unless they are called local.
struct ExtensionTransform {
    using Transform = Engine::Transform;
    using Vec3 = Engine::Vec3;

    /// On the transform, then on all below it, depth first.
    static void DoRecursive(Transform& trans, const std::function<void(Transform&)>& callback);
    /// Turns it the share `speed` of the way towards facing `dest`.
    static void LerpLookAt(Transform& trans, Vec3 dest, float speed);
    static void ResetTransformation(Transform& trans);

    static void SetPosition(Transform& trans, float x, float y, float z) { trans.setPosition({x, y, z}); }
    /// These three return the value that they replace.
    static float SetPositionX(Transform& trans, float value) { return setCoordinate(trans, 0, value); }
    static float SetPositionY(Transform& trans, float value) { return setCoordinate(trans, 1, value); }
    static float SetPositionZ(Transform& trans, float value) { return setCoordinate(trans, 2, value); }

    static void AddPosition(Transform& trans, Vec3 p) { trans.setPosition(trans.position() + p); }
    static void AddPosition(Transform& trans, float x, float y, float z) { AddPosition(trans, {x, y, z}); }
    static void AddPositionX(Transform& trans, float value) { AddPosition(trans, value, 0, 0); }
    static void AddPositionY(Transform& trans, float value) { AddPosition(trans, 0, value, 0); }
    static void AddPositionZ(Transform& trans, float value) { AddPosition(trans, 0, 0, value); }

    static void SetLocalPosition(Transform& trans, float x, float y, float z) {
        trans.setLocalPosition({x, y, z});
    }
    static void SetLocalPositionX(Transform& trans, float value) { setLocalCoordinate(trans, 0, value); }
    static void SetLocalPositionY(Transform& trans, float value) { setLocalCoordinate(trans, 1, value); }
    static void SetLocalPositionZ(Transform& trans, float value) { setLocalCoordinate(trans, 2, value); }
    static void AddLocalPosition(Transform& trans, Vec3 p) {
        trans.setLocalPosition(trans.localPosition() + p);
    }
    static void AddLocalPosition(Transform& trans, float x, float y, float z) {
        AddLocalPosition(trans, {x, y, z});
    }

    static void SetLocalScale(Transform& trans, float x, float y, float z) { trans.setLocalScale({x, y, z}); }
    static void SetLocalScaleX(Transform& trans, float value) { setScaleFactor(trans, 0, value); }
    static void SetLocalScaleY(Transform& trans, float value) { setScaleFactor(trans, 1, value); }
    static void SetLocalScaleZ(Transform& trans, float value) { setScaleFactor(trans, 2, value); }

private:
    static float setCoordinate(Transform& trans, int axis, float value);
    static void setLocalCoordinate(Transform& trans, int axis, float value);
    static void setScaleFactor(Transform& trans, int axis, float value);
};

struct ExtensionVector3 {
    static std::string ToString(Engine::Vec3 v);
    static Engine::Vec2 XZ(Engine::Vec3 v) { return {v.x, v.z}; }
};

} // namespace Kavo::Common::Utils
