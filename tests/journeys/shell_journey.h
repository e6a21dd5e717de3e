#pragma once

#include "shell/main.h"
#include "tests/journeys/journey.h"

#include <atomic>

namespace Testing {

/// The real shell and title, with a bare scene in the place of the home: it waits for its loads and fades in.
class ShellJourney : public Journey, public Engine::Lifetime {
protected:
    using Main = Kavo::Pomu::App::Main;

    /// From the welcome view.
    static constexpr const char* kAsGuest = "press Play as a guest\npress Guest\npress Yes\n";
    static constexpr const char* kToWelcome = "press Start\npress Agree\n";

    ShellJourney();
    ~ShellJourney() override;

    /// A new guest who has finished the tutorial, at home.
    void bootGuest();
    /// Requests whose path contains `part` fail from now on; with null, none.
    void failRequests(const char* part) { _failing = part; }
    /// Runs a routine in the newest scene, so that it ends with it.
    static Engine::Task inScene(Engine::Routine routine);

    /// What the home scene does before it waits for its loads.
    std::function<void(Engine::SceneObject&)> homeLoads = [](Engine::SceneObject&) {};
    int homesBuilt = 0;
    int homesShown = 0;
    std::atomic<int> boots = 0;
    std::atomic<int> heartbeats = 0;

private:
    Engine::Routine showHome(Engine::Handle<Engine::SceneObject> root);

    std::atomic<const char*> _failing = nullptr;
};

} // namespace Testing
