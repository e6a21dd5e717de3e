/*
 * Draws frames to the offscreen surface and reads them back as pixels to compare, where pixelAt()
 * only reads, so a frame has to be drawn before it.
 */
#include "tests/support/drawing_test.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;

Bitmap DrawingTest::shot() {
    step(1, Draw::Always);
    return surface->readPixels();
}

Pixel DrawingTest::pixelAt(Vec2 point) const {
    return surface->readPixels({point.x, point.y, 1, 1}).at(0, 0);
}

Camera& DrawingTest::addCamera(std::optional<Color> clearColor) {
    auto& camera = create("Camera").add<Camera>();
    camera.transform().setPosition({0, 0, 10});
    camera.clearColor = clearColor;
    return camera;
}

testing::AssertionResult looksLike(Pixel pixel, Color color, int tolerance) {
    // Rounds to whole steps of 255, as the pixel has them: a channel of 0.5 wants 128, and a
    // tolerance of 2 passes 126 to 130.
    const Vec4 wanted = glm::round(color.vec() * 255.f);
    const Vec4 miss = glm::abs(Vec4(pixel.r, pixel.g, pixel.b, pixel.a) - wanted);
    return testing::AssertionResult(glm::all(glm::lessThanEqual(miss, Vec4(static_cast<float>(tolerance)))))
           << fmt::format("the pixel is {} {} {} {}, against {} {} {} {}", pixel.r, pixel.g, pixel.b, pixel.a,
                          wanted.r, wanted.g, wanted.b, wanted.a);
}

} // namespace Testing
