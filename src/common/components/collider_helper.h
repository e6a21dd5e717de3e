#pragma once

#include "engine/physics/collider.h"

namespace Kavo::Common::Components {

/// For a component that hears of the contacts of many colliders.
class IColliderHelperReceiver {
public:
    virtual void OnRelayTriggerEnter(Engine::Collider& other) = 0;

protected:
    ~IColliderHelperReceiver() = default;
};

/// Passes the trigger contacts of its object on to a receiver.
class ColliderHelper : public Engine::Component, public Engine::TriggerListener {
public:
    /// Puts `tran` and all below it on the layer, gives every helper among them and their optional relations
    /// the receiver, and returns those helpers' colliders.
    static std::vector<Engine::Handle<Engine::Collider>>
    SetupRelations(Engine::SceneObject& tran, IColliderHelperReceiver* recv, int layer_no);

    /// Null when none is set, or when it was a component and is gone.
    IColliderHelperReceiver* Receiver() const;
    void setReceiver(IColliderHelperReceiver* receiver);

    /// Further objects that belong to this one.
    virtual std::vector<Engine::Handle<Engine::SceneObject>> GetOptionalRelations() const { return {}; }

private:
    void onTriggerEnter(Engine::Collider& other) override;

    IColliderHelperReceiver* _EventReceiver = nullptr;
    std::optional<Engine::Lifetime::Watch> _receiverWatch;
};

/// Stretches its object's capsule over the way travelled in the last physics step, so that nothing is flown
/// through.
class CapsuleColliderExpander : public ColliderHelper {
protected:
    void onCreate() override;
    void onEnable() override;
    void onFixedUpdate() override;

private:
    Engine::Vec3 mLastPos{0};
    Engine::Handle<Engine::Collider> mCollider;
};

} // namespace Kavo::Common::Components
