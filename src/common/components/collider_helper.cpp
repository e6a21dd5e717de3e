/*
 * Relays trigger contacts from many colliders to one receiver, and stretches a capsule along a
 * fast object's path. SetupRelations hands out the receiver, and each contact looks it up again
 * through Receiver, so one that has been destroyed is not called.
 */
#include "common/components/collider_helper.h"

namespace Kavo::Common::Components {

using namespace Engine;

std::vector<Handle<Collider>> ColliderHelper::SetupRelations(SceneObject& tran, IColliderHelperReceiver* recv,
                                                             int layer_no) {
    std::vector<Handle<Collider>> colliders;
    // An object without a helper still gets the layer, but its collider is not returned.
    const auto wire = [&](SceneObject& object) {
        object.setLayer(layer_no);
        auto* helper = object.get<ColliderHelper>();
        if (helper)
            helper->setReceiver(recv);
        if (auto* collider = object.get<Collider>(); helper && collider)
            colliders.emplace_back(collider);
        return helper;
    };
    tran.visit([&](SceneObject& object) {
        const ColliderHelper* helper = wire(object);
        if (!helper)
            return;
        for (const Handle<SceneObject>& relation : helper->GetOptionalRelations()) {
            if (!wire(*relation))
                break;
        }
    });
    return colliders;
}

IColliderHelperReceiver* ColliderHelper::Receiver() const {
    return _receiverWatch && _receiverWatch->expired() ? nullptr : _EventReceiver;
}

void ColliderHelper::setReceiver(IColliderHelperReceiver* receiver) {
    _EventReceiver = receiver;
    // A receiver that isn't a Lifetime, or is null, gets no watch. Such a receiver must outlive
    // the helper or be replaced before it goes.
    const auto* lifetime = dynamic_cast<const Lifetime*>(receiver);
    _receiverWatch = lifetime ? std::optional(lifetime->watch()) : std::nullopt;
}

void ColliderHelper::onTriggerEnter(Collider& other) {
    if (IColliderHelperReceiver* receiver = Receiver())
        receiver->OnRelayTriggerEnter(other);
}

void CapsuleColliderExpander::onCreate() {
    mLastPos = transform().position();
    mCollider = object().require<Collider>();
    mCollider->shape.axis = 2;
}

void CapsuleColliderExpander::onEnable() {
    // Otherwise a move made while disabled would count as one long step.
    mLastPos = transform().position();
}

void CapsuleColliderExpander::onFixedUpdate() {
    const Vec3 position = transform().position();
    const Vec3 way = position - std::exchange(mLastPos, position);
    const float length = glm::length(way);
    // A way this short gives no dependable direction, so the old rotation stays.
    if (length > 0.001f)
        transform().setRotation(rotationLookingAlong(way));
    // Forward is -z, so the way back lies along +z.
    ColliderShape& capsule = mCollider->shape;
    capsule.height = length;
    // A step of 6 with radius 1 puts the centre at 2. A step shorter than the diameter leaves it
    // at 0, not in front of the object.
    capsule.center = {0, 0, std::max(length / 2 - capsule.radius, 0.f)};
}

} // namespace Kavo::Common::Components
