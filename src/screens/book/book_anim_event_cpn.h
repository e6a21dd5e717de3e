#pragma once

#include "engine/scene/component.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// On the book's model: tells when a page lies open and ready for its creature.
class BookAnimEventCpn : public Engine::Component {
public:
    /// Where the creature stands.
    Engine::SceneObject& charaAnchor() const { return *_anchor; }
    void SetCallback(Engine::Action action) { _callback = std::move(action); }
    /// An event of the book's animation.
    void OnTrig() { _callback(); }

    bool onCall(std::string_view method, const std::string& /*argument*/) override {
        if (method != "OnTrig")
            return false;
        OnTrig();
        return true;
    }

    Engine::Handle<Engine::SceneObject> _anchor;

private:
    Engine::Action _callback;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
