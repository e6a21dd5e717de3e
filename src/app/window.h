#pragma once

#include "app/options.h"

namespace App {

/// Plays the game in a window until the player ends it.
void playInWindow(const Options& options);

} // namespace App
