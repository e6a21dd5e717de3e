#pragma once

#include "tools/sound/score.h"
#include "tools/sound/wav.h"

namespace Sound {

/// Plays the score. In a loop, what rings on past the end is heard at the start, so that there is no seam.
Samples mixDown(const Score& score);

} // namespace Sound
