#pragma once

#include <chrono>

namespace ArchiveRace {

/// How long the first open of this process stops halfway through its setup.
constexpr std::chrono::milliseconds kWait{200};

/// Waits until the first open has stopped there, so that others can come in meanwhile; false if no open
/// did within a second.
bool awaitFirstOpen();

} // namespace ArchiveRace
