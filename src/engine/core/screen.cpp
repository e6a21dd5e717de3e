/*
 * Holds the device and render sizes and converts points between them by their ratio.
 */
#include "engine/core/screen.h"

namespace Engine::Screen {

namespace {

Size device{506, 900};
Size render = device;

Vec2 stretch() {
    return Vec2(device.width, device.height) / Vec2(render.width, render.height);
}

} // namespace

Size deviceSize() {
    return device;
}

void setDeviceSize(Size size) {
    device = render = size;
}

Size size() {
    return render;
}

void setRenderSize(Size size) {
    render = size;
}

Vec2 fromDevice(Vec2 point) {
    // Flips y in device pixels before scaling. With a 506x900 device and a 253x450 render size,
    // (100, 100) becomes (100, 800), then (50, 400).
    return Vec2(point.x, device.height - point.y) / stretch();
}

Vec2 toDevice(Vec2 point) {
    point *= stretch();
    return {point.x, device.height - point.y};
}

} // namespace Engine::Screen
