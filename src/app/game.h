#pragma once

#include "app/data_folder.h"
#include "app/options.h"
#include "data/settings.h"
#include "engine/core/clock.h"

#include <memory>

namespace Standins {
class LocalServer;
}

namespace App {

/// The whole game, put together: its data folder, its settings, its server and its scenes. Whoever makes
/// it supplies the surface and the device's services, and then runs the frames. One to a process.
class Game {
public:
    /// Throws a message for the player when the data folder, the settings or the server cannot be used.
    Game(const Options& options, std::shared_ptr<const Engine::Clock> clock,
         std::shared_ptr<const Engine::Clock> serverClock);
    ~Game();

    const Kavo::Pomu::App::Settings& settings() const { return _settings; }
    /// Null when a settings file names another.
    Standins::LocalServer* server() const { return _server.get(); }

    /// Loads the first scene.
    void begin();

private:
    DataFolder _dataFolder;
    std::unique_ptr<Standins::LocalServer> _server;
    Kavo::Pomu::App::Settings _settings;
};

} // namespace App
