#pragma once

#include "engine/animation/animator.h"

namespace Kavo::Pomu::App::Home::Ctrl {

/// `co_await WaitForAnimation(animator, 0)` waits until the state now playing has played once through, or
/// another has begun. Animators have the one layer 0.
class WaitForAnimation {
public:
    WaitForAnimation(Engine::Handle<Engine::Animator> animator, int layerNo) {
        Init(animator, layerNo, animator->state().hash);
    }

    void Init(Engine::Handle<Engine::Animator> animator, int /*layerNo*/, int hash) {
        m_animator = std::move(animator);
        m_lastStateHash = hash;
    }

    bool keepWaiting() const {
        if (!m_animator)
            return false;
        const Engine::StateInfo state = m_animator->state();
        return state.hash == m_lastStateHash && state.normalizedTime < 1;
    }

private:
    Engine::Handle<Engine::Animator> m_animator;
    int m_lastStateHash = 0;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
