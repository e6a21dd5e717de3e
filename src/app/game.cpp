#include "app/game.h"

#include "data/const.h"
#include "engine/assets/background_job.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "scenes/catalog.h"
#include "signin/kx_service.h"
#include "standins/server/local_server.h"

#include <malloc.h>

#include <csignal>

namespace App {

using namespace Engine;
using namespace Kavo::Pomu::App;

namespace {

/// Left to itself, the allocator keeps the room of every picture and sound once loaded, and a heap for each
/// of the server's and the renderer's threads.
void keepHeapSmall() {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    // More than a frame takes and gives back, or each frame would fault its pages in anew.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

} // namespace

Game::Game(const Options& options, std::shared_ptr<const Clock> clock,
           std::shared_ptr<const Clock> serverClock)
    : _dataFolder(options.dataFolder) {
    keepHeapSmall();
    // A peer that hangs up is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    Application::setDataFolder(options.dataFolder);
    const Path& data = Application::dataFolder();
    Prefs::open(data / "preferences.json");
    Time::setClock(std::move(clock));
    if (options.seed)
        Random::seed(*options.seed);

    if (!options.settingsFile) {
        _server = std::make_unique<Standins::LocalServer>(Standins::ServerOptions{
            .dataFolder = data / "server", .seed = options.seed, .calendar = [serverClock] {
                return serverClock->calendar();
            }});
    }
    _settings = Settings::load(_server ? _server->clientSettingsFile() : *options.settingsFile);
    Const::Configure(_settings);
    Common::KXService::Configure(_settings, data);
}

Game::~Game() {
    World::clear();
    finishBackgroundWork();
    Prefs::save();
}

void Game::begin() {
    Scenes::defineScenes();
    World::load("Main");
}

} // namespace App
