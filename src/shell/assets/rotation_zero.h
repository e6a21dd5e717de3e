#pragma once

#include "engine/scene/component.h"

namespace Kavo::Pomu::App::Common {

/// Keeps its object facing the way it did at first, whatever its parents do.
class RotationZero : public Engine::Component {
public:
    void onCreate() override { _rotZero = transform().rotation(); }
    void onLateUpdate() override { transform().setRotation(_rotZero); }

private:
    Engine::Quat _rotZero = Engine::kNoRotation;
};

} // namespace Kavo::Pomu::App::Common
