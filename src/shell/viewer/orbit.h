#pragma once

#include "common/game/game_msg.h"

namespace Kavo::Pomu::App::Viewer {

/// Moves a camera about the models: one finger turns it, two bring it nearer.
class Orbit {
public:
    static inline const Engine::Vec3 CENTER_POS{0, 1, 0};

    /// Puts the camera at `zoomedOut`. `zoomAccel` is the share of the zoom that a pixel of pinch makes.
    Orbit(Engine::SceneObject& camera, Engine::Vec3 zoomedOut, float zoomAccel);

    /// Takes what a `TouchCpn` reports.
    void touch(int event, Engine::Vec3 position, float zoom);

private:
    void turn(Engine::Vec2 degrees);
    void zoomBy(float change);

    Engine::Handle<Engine::SceneObject> _camTran;
    float _camMaxRange;
    float _camMinRange;
    float _camZoomAccel;
    float _zoomScale = 0;
    Engine::Vec3 _ofsPos{0};
};

} // namespace Kavo::Pomu::App::Viewer
