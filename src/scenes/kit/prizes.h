#pragma once

#include "scenes/kit/widget.h"

namespace Scenes {

/// One of content/ui/icons, throbbing before turning rays and twinkles. It sounds each time it is shown.
Widget<Ui::Box> prize(Node parent, const std::string& icon, const std::string& sound);

/// One of content/sound's effects; with "", none.
void soundWhenShown(Node node, const std::string& sound);

} // namespace Scenes
