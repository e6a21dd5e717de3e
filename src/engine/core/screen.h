#pragma once

#include "engine/core/math.h"

/// The game draws at the render size, which is what "screen pixels" means to it. The picture is then
/// stretched over the device's pixels.
namespace Engine::Screen {

/// The window's or offscreen surface's size. Setting it sets the render size too.
Size deviceSize();
void setDeviceSize(Size size);

Size size();
void setRenderSize(Size size);

/// Between device pixels from the top left, as a window reports them, and screen pixels.
Vec2 fromDevice(Vec2 point);
Vec2 toDevice(Vec2 point);

} // namespace Engine::Screen
