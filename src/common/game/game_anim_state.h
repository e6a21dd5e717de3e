#pragma once

#include "common/game/game_entity.h"
#include "engine/animation/animator.h"

namespace Kavo::Common::Game {

/// On an animator's state: makes itself the animation state of the entity on the animator's object.
class GameAnimState : public Engine::StateBehaviour, public std::enable_shared_from_this<GameAnimState> {
public:
    Engine::Handle<GameEntity> gameEntity() const { return _ge; }

    void onStateEnter(Engine::Animator& animator, const Engine::StateInfo& info) final;

protected:
    virtual void OnStateEnterSub(Engine::Animator& anim, const Engine::StateInfo& info) = 0;

private:
    Engine::Handle<GameEntity> _ge;
};

/// On an animator's state: tells the entity on the animator's object when the state is left.
class GameAnimTrig : public Engine::StateBehaviour {
public:
    void onStateEnter(Engine::Animator& animator, const Engine::StateInfo& info) override;
    void onStateExit(Engine::Animator& animator, const Engine::StateInfo& info) override;

private:
    Engine::Handle<GameEntity> _Ge;
};

} // namespace Kavo::Common::Game
