/*
 * Puts together the set of services and keeps the one instance that the program shares. The
 * desktop set works out the pictures folder from the user's configuration and picks the cameras,
 * while members not named in either set keep their defaults.
 */
#include "device/services.h"

#include "device/host.h"
#include "engine/core/application.h"
#include "engine/core/text.h"

#include <cstdlib>
#include <fstream>

namespace Device {
namespace {

/// As the desktop's user-dirs.dirs file names it, since its name depends on the user's language. Empty
/// without a home.
Engine::Path picturesFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME means ~/.config. If the file cannot be opened, the loop
    // reads nothing and the fallback below applies.
    std::ifstream names((config && *config ? config : Engine::Path(home) / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(names, line);) {
        // The line XDG_PICTURES_DIR="$HOME/Bilder" splits at its quotes into the name with "=",
        // the path, and an empty rest: three pieces. A line commented out with # fails the name
        // test.
        const std::vector<std::string> pieces = Engine::split(line, '"');
        if (pieces.size() == 3 && pieces[0] == "XDG_PICTURES_DIR=")
            return Engine::replaceAll(pieces[1], "$HOME", home);
    }
    return Engine::Path(home) / "Pictures";
}

Engine::Routine visitBackground() {
    co_await Engine::NextFrame{};
    Engine::Application::setPaused(true);
    Engine::Application::setPaused(false);
}

} // namespace

Services Services::desktop(const std::vector<std::string>& cameraSources) {
    const Engine::Path pictures = picturesFolder();
    return {.opener = std::make_unique<DesktopOpener>(),
            .android = std::make_unique<AndroidBridge>(pictures.empty() ? pictures : pictures / "Pomu"),
            .cameras =
                cameraSources.empty() ? CameraDevice::ofSystem() : CameraDevice::fromSources(cameraSources)};
}

Services Services::headless(const std::vector<std::string>& cameraSources) {
    return {.cameras = CameraDevice::fromSources(cameraSources)};
}

Services& services() {
    static Services inUse;
    return inUse;
}

void sendToBackgroundAndBack() {
    runAside(visitBackground());
}

} // namespace Device
