#pragma once

#include "common/game/game_entity.h"

namespace Kavo::Pomu::App::Home {

/// All that the home scene knows of a screen's controller: where its messages go, and how it starts up.
class ControllerLink {
public:
    ControllerLink() = default;
    template <std::derived_from<Kavo::Common::Game::GameEntity> Ctrl>
    ControllerLink(Ctrl& controller) : _entity(controller) {
        if constexpr (requires { controller.Init(); })
            _init = [&controller] { return controller.Init(); };
    }

    Kavo::Common::Game::GameEntity* operator->() const { return &*_entity; }

    /// Runs the controller's `Init`, if it has one.
    Engine::Routine Init() const { return _entity && _init ? _init() : Engine::Routine(); }

private:
    Engine::Handle<Kavo::Common::Game::GameEntity> _entity;
    std::function<Engine::Routine()> _init;
};

} // namespace Kavo::Pomu::App::Home
