#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/widget.h"

// What screens with a camera share.

namespace Scenes {

/// For a device camera's texture, which arrives sideways. It covers the screen once its parent, which is made
/// too, has been turned a quarter.
Widget<Ui::RawImage> sidewaysPicture(Node parent);

/// An empty box that keeps to the square which a recording takes.
Widget<Ui::Box> recordedSquare(Node parent, std::string name);
/// Corner marks about that square.
Widget<Ui::Box> viewfinder(Node parent);

} // namespace Scenes
