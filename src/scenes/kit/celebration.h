#pragma once

#include "scenes/kit/widget.h"

// For the game's big moments. Each starts anew whenever it is shown.

namespace Scenes {

/// Two wheels of rays that turn against each other about a glow.
Widget<Ui::Box> sunburst(Node parent, float size, Color color = Theme::kButter);

/// Paper that bursts from the middle of its parent, as far as `reach`, and flutters down and out of sight.
Widget<Ui::Box> confetti(Node parent, int count = 120, float reach = 460);

/// A row of a popup: one of content/ui/icons, throbbing before a sunburst, with confetti and a sound.
Widget<Ui::Box> prize(Node parent, const std::string& icon, const std::string& sound);

/// One of content/sound's effects; with "", none.
void soundWhenShown(Node node, const std::string& sound);

} // namespace Scenes
