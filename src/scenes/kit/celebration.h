#pragma once

#include "scenes/kit/widget.h"

// For the game's big moments. Each starts anew whenever it is shown.

namespace Scenes {

/// Two wheels of rays that turn against each other about a glow.
Widget<Ui::Box> sunburst(Node parent, float size, Color color = Theme::kButter);

/// Paper that bursts from the middle of its parent, as far as `reach`, and flutters down and out of sight.
Widget<Ui::Box> confetti(Node parent, int count = 120, float reach = 460);

} // namespace Scenes
