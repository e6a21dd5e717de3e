#pragma once

#include "engine/scene/component.h"

namespace Kavo::Common::Game {

/// A state: a method without arguments that returns a routine, bound to its object.
class FunctionState {
public:
    FunctionState() = default;
    template <class T>
    FunctionState(std::type_identity_t<T>* target, Engine::Routine (T::*method)())
        : _target(target), _method(static_cast<Method>(method)) {}

    explicit operator bool() const { return _method != nullptr; }
    Engine::Routine operator()() const { return ((*_target).*_method)(); }
    bool operator==(const FunctionState&) const = default;

    /// `NowState(1) == &Shop::IdleState`, for a state of the entity's own.
    template <class T>
    bool operator==(Engine::Routine (T::*method)()) const {
        return _method == static_cast<Method>(method);
    }

private:
    using Method = Engine::Routine (Engine::Component::*)();

    Engine::Handle<Engine::Component> _target;
    Method _method = nullptr;
};

} // namespace Kavo::Common::Game
