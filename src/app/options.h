#pragma once

#include "engine/core/files.h"
#include "engine/core/math.h"

#include <optional>

namespace CLI {
class App;
}

namespace App {

/// What the game and the driver are both told on their command lines.
struct Options {
    Engine::Path dataFolder;
    /// Without one, the local server runs inside the process.
    std::optional<Engine::Path> settingsFile;
    std::optional<Engine::Size> size;
    /// Fixes every random choice of the game and the local server.
    std::optional<std::uint64_t> seed;
};

/// Declares --data, --settings and --size.
void addOptions(CLI::App& commandLine, Options& options);

/// `pomu` in the user's data folder.
Engine::Path defaultDataFolder();

} // namespace App
