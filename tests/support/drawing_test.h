#pragma once

#include "engine/render/camera.h"
#include "engine/render/surface.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// A running engine with an offscreen surface.
class DrawingTest : public EngineTest {
protected:
    /// Steps and draws one frame, and returns the screen.
    Engine::Bitmap shot();
    /// The pixel of the last drawn frame at a screen point (y up).
    Engine::Pixel pixelAt(Engine::Vec2 point) const;
    /// An orthographic camera at (0, 0, 10).
    static Engine::Camera& addCamera(std::optional<Engine::Color> clearColor = std::nullopt);

    std::unique_ptr<Engine::Surface> surface = Engine::Surface::offscreen();
};

/// For `EXPECT_TRUE(looksLike(...))`: each channel within `tolerance` of 255.
testing::AssertionResult looksLike(Engine::Pixel pixel, Engine::Color color, int tolerance = 2);

} // namespace Testing
