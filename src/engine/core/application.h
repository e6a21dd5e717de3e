#pragma once

#include "engine/core/files.h"

#include <chrono>

/// The running program as the game sees it.
namespace Engine::Application {

/// The game takes its phone roads everywhere: the back key, the asset folder's name, sideways cameras.
inline constexpr std::string_view kPlatform = "Android";

inline constexpr std::string_view kVersion = "1.0.0";

bool isDebugBuild();

/// Everything kept on the device lies under the data folder.
const Path& dataFolder();
void setDataFolder(const Path& folder);
/// For files that may be lost at any time.
Path cacheFolder();

/// The folder of the running program, where the native libraries are.
const Path& programFolder();
/// The folder above it, which holds `resources/`, `assets/` and `server/`.
Path builtFolder();

/// Asks the loop to end after this frame.
void quit();
bool quitRequested();

/// Tells the components that the game goes to the background or comes back. No frames run in between.
/// Call it between frames.
void setPaused(bool paused);
bool paused();

/// Held for as long as something outside the frame is awaited: a request, a load, another thread.
/// A stepped clock must not run ahead of real time meanwhile. Any thread.
class Errand {
public:
    Errand();
    Errand(const Errand&) : Errand() {}
    ~Errand();
};
/// Returns when none is left, or after `limit`.
void waitForErrands(std::chrono::duration<double> limit);

} // namespace Engine::Application
