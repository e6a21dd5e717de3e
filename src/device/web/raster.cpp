/*
 * Works out how much of a pixel a rounded shape covers, and lays colours over a bitmap within a
 * stack of clips. Painting pushes the shape itself as a clip, so multiplying the clips' coverages
 * also softens the shape's own corners. Colours that end up partly transparent are blended in
 * whole numbers.
 */
#include "device/web/raster.h"

#include <cmath>

namespace Device {

float Shape::coverage(int x, int y) const {
    const int fromLeft = x - area.left, fromRight = area.right - 1 - x;
    const int fromTop = y - area.top, fromBottom = area.bottom - 1 - y;
    if (std::min({fromLeft, fromRight, fromTop, fromBottom}) < 0)
        return 0;
    const bool left = fromLeft < fromRight;
    const float radius = fromTop < fromBottom ? radii[left ? 0 : 1] : radii[left ? 3 : 2];
    // From the corner's centre to the pixel's. With radius 4, the outermost pixel is 3.5 both
    // ways, 4.95 away, and 4.5 - 4.95 is clamped to 0; the next on the diagonal gets about .96.
    const float across = radius - static_cast<float>(std::min(fromLeft, fromRight)) - .5F;
    const float down = radius - static_cast<float>(std::min(fromTop, fromBottom)) - .5F;
    if (across <= 0 || down <= 0)
        return 1;
    return std::clamp(radius + .5F - std::sqrt(across * across + down * down), 0.F, 1.F);
}

bool Shape::isRoundedAt(int y) const {
    return static_cast<float>(y - area.top) < std::max(radii[0], radii[1]) ||
           static_cast<float>(area.bottom - 1 - y) < std::max(radii[2], radii[3]);
}

Area Raster::visiblePartOf(Area area) const {
    for (const Shape& clip : _clips)
        area = area.within(clip.area);
    return area;
}

void Raster::fill(const Shape& shape, Engine::Pixel color) {
    if (color.a != 0)
        paint(shape, [color](int, int) { return color; });
}

float Raster::coverage(int x, int y) const {
    float share = 1;
    for (const Shape& clip : _clips)
        share *= clip.coverage(x, y);
    return share;
}

void Raster::blend(Engine::Pixel& under, Engine::Pixel over) {
    // Weights are alphas times 255, to stay in integers. `total` is not 0, as paint() skips
    // colours without alpha.
    const int overWeight = over.a * 255;
    const int underWeight = under.a * (255 - over.a);
    const int total = overWeight + underWeight;
    const auto mix = [&](int above, int below) {
        return static_cast<std::uint8_t>((above * overWeight + below * underWeight + total / 2) / total);
    };
    under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
             static_cast<std::uint8_t>((total + 127) / 255)};
}

} // namespace Device
