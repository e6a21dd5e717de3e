#pragma once

#include "data/master/tables.h"
#include "engine/assets/component_registry.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// The bowl in the dome.
class FoodObjCpn : public Engine::Component {
public:
    static void fromModel(FoodObjCpn& food, const Engine::ComponentFields& fields);

    /// Shows a heap of that size, in that food's colour.
    void Setup(const FoodMst::Param& food, int amount);

private:
    Engine::Handle<Engine::SceneObject> _sizeL, _sizeR, _sizeS;
    Engine::MaterialPtr _foodMat;
    std::vector<Engine::TexturePtr> _foodTexs;
};

/// The ship that brings the food. It is inactive between flights.
class FoodShipCpn : public Engine::Component {
public:
    /// One flight: calls back over the bowl and at its end, and hides the ship a moment after that.
    Engine::Routine StartAnim(Engine::Action center_cb, Engine::Action end_cb);

    // The animation's events.
    void OnShipCenter() { _onCenterCb(); }
    void OnShipEnd();
    bool onCall(std::string_view method, const std::string& argument) override;

private:
    Engine::Action _onCenterCb;
    Engine::Action _onEndCb;
    bool _isEnd = false;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
