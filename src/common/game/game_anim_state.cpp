/*
 * Passes an animator's state changes on to the entity on the same object, which keeps the current
 * and previous state for type checks and debug names.
 */
#include "common/game/game_anim_state.h"

namespace Kavo::Common::Game {

using namespace Engine;

namespace {

std::string nameOf(const GameAnimState* state) {
    return state ? typeName(typeid(*state)) : "Null Anim State";
}

} // namespace

void GameAnimState::onStateEnter(Animator& animator, const StateInfo& info) {
    if (!_ge)
        _ge = animator.object().require<GameEntity>();
    // Needs this state to be owned by a `shared_ptr` already. It comes before the hook, so that
    // the hook finds the entity up to date.
    _ge->SetAnimState(shared_from_this());
    OnStateEnterSub(animator, info);
}

void GameAnimTrig::onStateEnter(Animator& animator, const StateInfo&) {
    // An entity is optional here; without one the exit goes unreported.
    if (!_Ge)
        _Ge = animator.object().get<GameEntity>();
}

void GameAnimTrig::onStateExit(Animator&, const StateInfo& info) {
    if (_Ge)
        _Ge->OnAnimExit(info);
}

std::string GameEntity::DebugNowAnimState() const {
    return nameOf(mAnimState.get());
}

std::string GameEntity::DebugPrevAnimState() const {
    return nameOf(mPrevAnimState.get());
}

} // namespace Kavo::Common::Game
