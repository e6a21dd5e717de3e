#include "app/window.h"

#include "app/game.h"
#include "app/window_events.h"
#include "device/services.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/render/surface.h"

#include <SDL.h>

#include <thread>

namespace App {

using namespace Engine;

namespace {

/// The design's size, or less on a display too low for it.
Size sizeThatFits() {
    constexpr Size kDesign{506, 900};
    constexpr int kRoomForTitleBar = 60;
    SDL_Rect usable{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kDesign;
    const int height = std::clamp(usable.h - kRoomForTitleBar, kDesign.height / 2, kDesign.height);
    return {kDesign.width * height / kDesign.height, height};
}

/// Sleeps out the rest of each frame, because vertical sync may not wait.
class FramePacer {
public:
    void wait() {
        const std::chrono::duration<double> period(1.0 / std::max(Time::settings().targetFrameRate, 1));
        // A late frame is not made up for by hurrying the next ones.
        _due = std::max(_due + std::chrono::duration_cast<Steady::duration>(period), Steady::now());
        std::this_thread::sleep_until(_due);
    }

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point _due = Steady::now();
};

} // namespace

void playInWindow(const Options& options) {
    // Declared first so that it outlives the scenes' textures.
    std::unique_ptr<Surface> surface;
    const auto clock = std::make_shared<SystemClock>();
    Game game(options, clock, clock);

    // Asked here, because SDL's search for a display has words of its own to say.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on.");
    const Size size = options.size ? *options.size : sizeThatFits();
    Screen::setDeviceSize(size);
    surface = Surface::window("Pomu", size.width, size.height);
    Device::services() = Device::Services::desktop(game.settings().cameras);
    const AudioOutput speakers;
    game.begin();

    WindowEvents events(*surface);
    FramePacer pacer;
    for (events.pump(); !Application::quitRequested(); events.pump()) {
        stepFrame(Draw::Always);
        surface->present();
        pacer.wait();
    }
}

} // namespace App
