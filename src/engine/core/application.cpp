/*
 * Keeps the state that the whole program shares: its folders, the wish to quit, whether it is in
 * the background, and a count of pending errands. The data folder must be set before it or the
 * cache folder is asked for. Quitting only sets a flag to be polled, while pausing acts at once on
 * input, components and preferences.
 */
#include "engine/core/application.h"

#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/scene/schedule.h"

#include <atomic>
#include <thread>

namespace Engine::Application {

namespace {

Path data;
bool wantsToQuit = false;
bool inBackground = false;
std::atomic<int> errands;

} // namespace

bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

const Path& dataFolder() {
    if (data.empty())
        throw std::logic_error("no data folder has been set");
    return data;
}

void setDataFolder(const Path& folder) {
    // Made absolute, so that a later change of working directory does not move it.
    data = std::filesystem::absolute(folder);
}

Path cacheFolder() {
    return dataFolder() / "cache";
}

const Path& programFolder() {
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

Path builtFolder() {
    return programFolder().parent_path();
}

void quit() {
    wantsToQuit = true;
}

bool quitRequested() {
    return wantsToQuit;
}

void setPaused(bool paused) {
    // A repeated call does nothing. The flag changes before the phase runs, so a component that
    // asks `paused` already gets the new state.
    if (std::exchange(inBackground, paused) == paused)
        return;
    Input::cancelTouches();
    Schedule::run(paused ? Phase::Pause : Phase::Resume);
    Prefs::save();
}

bool paused() {
    return inBackground;
}

Errand::Errand() {
    ++errands;
}

Errand::~Errand() {
    --errands;
}

void waitForErrands(std::chrono::duration<double> limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Polls the count, so a limit of 0 returns at once even with errands left.
    while (errands > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

} // namespace Engine::Application
