#pragma once

#include "engine/render/camera.h"

/// Components that move an object by themselves.
namespace Kavo::Common::Components {

/// Keeps its object's forward axis turned towards a camera.
class BillboardCpn : public Engine::Component {
public:
    void SetTargetCamera(const Engine::Camera& camera) { iCamTran = camera.object(); }

    const Engine::Quat ADJUST_EULER = Engine::rotationAbout({0, 1, 0}, 180);
    Engine::Handle<Engine::SceneObject> iCamTran;

protected:
    void onUpdate() override;
};

/// While on, takes its target to `iAwayPos` and back on alternate frames.
class BlinkingCpn : public Engine::Component {
public:
    bool IsOn() const { return _IsOn; }
    void setIsOn(bool on);

    Engine::Vec3 iAwayPos{0};
    Engine::Handle<Engine::SceneObject> iTgtTran;

protected:
    void onUpdate() override;

private:
    void putBack();

    Engine::Vec3 mPoolPos{0};
    bool mIsAway = false;
    bool _IsOn = false;
};

/// Turns its object about the vertical.
class RotateCpn : public Engine::Component {
public:
    /// Degrees a second.
    float speed = 100;

protected:
    void onUpdate() override;
};

} // namespace Kavo::Common::Components
