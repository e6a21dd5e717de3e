/*
 * Prepares the shell's tests: the constructor hooks the test server, to fail chosen paths and to
 * count boots and heartbeats, and defines a bare Home scene. That scene counts when it is built
 * and again when its loads are done, so a home that failed to load shows as a gap between the two
 * counts.
 */
#include "tests/journeys/shell_journey.h"

#include "data/pomu_data.h"

namespace Testing {

using namespace Engine;

ShellJourney::ShellJourney() {
    server().setFaultHook([this](const Standins::Request& request) {
        // Read once, so that a change between the check and the use cannot bring in a null.
        const char* failing = _failing;
        if (failing && request.path.find(failing) != std::string::npos)
            return Standins::Fault{.httpStatus = 503};
        boots += request.path == "/api/boot/";
        heartbeats += request.path == "/api/heartbeat/";
        return Standins::Fault{};
    });
    World::define("Home", [this](SceneObject& root) {
        struct Logic : Component {
            void onStart() override { start(std::move(routine)); }
            Routine routine;
        };
        ++homesBuilt;
        SceneObject& dome = root.createChild("Dome");
        dome.add<Logic>().routine = showHome(dome);
    });
}

ShellJourney::~ShellJourney() {
    // The hook uses this object's members, so the server stops before they are destroyed.
    server().stop();
}

Routine ShellJourney::showHome(Handle<SceneObject> root) {
    homeLoads(*root);
    co_await Main::WaitLoadingAsset(true);
    ++homesShown;
    Main::MaxLoadingProgress();
    Main::FadeIn();
}

void ShellJourney::bootGuest() {
    play(kToWelcome);
    play(kAsGuest);
    play("until Home");
    // Server and client each keep the tutorial's state, so both are moved on.
    server().editPlayer([](Standins::Player& player) { player.tutorialStep = Standins::kTutorialFinished; });
    Kavo::Pomu::App::PomuData::finishTutorial();
}

Task ShellJourney::inScene(Routine routine) {
    return World::top().createChild("Caller").add<Component>().start(std::move(routine));
}

} // namespace Testing
