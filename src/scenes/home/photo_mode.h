#pragma once

#include "home/photo/camera_ctrl.h"
#include "scenes/kit/widget.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Ctrl::CameraCtrl;

/// The controls over a framed position, and on `backdrop` the device camera's picture behind it.
void buildCameraScreen(Node parent, Node backdrop, CameraCtrl& photo);

} // namespace Scenes
