#pragma once

#include "common/game/game_entity.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// On the capsule machine and the chest: turns the events of their sequence into messages.
class GoodsAnimCpn : public Engine::Component {
public:
    void AnimEventPrevTap();
    void AnimEventiTap2();
    void AnimEventEnd();

    bool onCall(std::string_view method, const std::string& argument) override;

    Engine::Handle<Kavo::Common::Game::GameEntity> _sceneLogic;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
