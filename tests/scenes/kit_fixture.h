#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "scenes/kit/kit.h"
#include "tests/support/drawing_test.h"

#include <gmock/gmock.h>

namespace Testing {

/// A stage, and an entity that only collects its messages.
class KitTest : public DrawingTest {
protected:
    /// Enough frames for a popup to open or to close.
    static constexpr int kSettle = 20;

    /// The names of the controls that a finger can reach.
    static std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (const auto& control : Engine::Ui::operableControls())
            names.push_back(control.object->name());
        return names;
    }

    /// Taps the middle of an object, whatever lies there.
    void tapOn(const std::string& path) {
        Engine::Ui::operableControls(); // Lays everything out.
        tap(Engine::Ui::Box::of(*Engine::Handle(Engine::World::find(path))).screenRect().center());
    }

    void pressBack() {
        Engine::Input::post(Engine::Input::BackEvent{});
        step();
    }

    std::vector<Kavo::Common::Game::GameMsg> received(bool global = false) {
        Scenes::GameEntity::StateUpdateAll();
        std::vector<Kavo::Common::Game::GameMsg> messages;
        const auto collect = [&](const auto& message) { return messages.push_back(message), false; };
        global ? entity.DispatchMsgGlobal(collect) : entity.DispatchMsg(collect);
        return messages;
    }

    Scenes::Stage stage{Engine::World::top()};
    Scenes::GameEntity& entity = create("Logic").add<Scenes::GameEntity>();
};

} // namespace Testing
