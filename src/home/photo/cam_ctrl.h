#pragma once

#include "common/game/game_entity.h"
#include "engine/render/camera.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// An entity on a camera's object. It has no states.
class CamCtrl : public Kavo::Common::Game::GameEntity {
public:
    static inline const Engine::Vec3 POS_ORIG{0, 141, 227};

    void onCreate() override {
        GameEntity::onCreate();
        _cam = object().get<Engine::Camera>();
    }

    Engine::Handle<Engine::Camera> _cam;
    Engine::Vec3 _camToPos{0};
    Engine::Vec3 _zoomPos{0};
    float _zoomScale = 0;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
