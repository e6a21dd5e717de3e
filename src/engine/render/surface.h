#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <memory>
#include <string>

namespace Engine {

class Camera;
class FrameRenderer;
class GlContext;

/// The drawing context and the picture of the screen, which has Screen's size. At most one exists at a time.
/// It starts SDL's video system, so a window's events can be polled while it lives.
class Surface {
public:
    /// A resizable window. Both throw std::runtime_error, with a message for the player, if there is no way
    /// to draw.
    static std::unique_ptr<Surface> window(const std::string& title, int width, int height);
    static std::unique_ptr<Surface> offscreen();
    /// Null when nothing can be drawn.
    static Surface* current();
    ~Surface();

    /// Whether a camera's hook waits for this frame's picture. Other frames may go undrawn when nobody
    /// watches.
    static bool needsPixels();

    /// Draws the cameras from the lowest depth up, each followed by its effects and hooks, then the overlays.
    void draw();
    /// Shows the last drawn picture in the window, as large as fits. Offscreen, waits until it is complete.
    void present();

    /// The screen as drawn so far, opaque. `area` is in screen pixels, y up; fractions are dropped.
    Bitmap readPixels(const Rect& area) const;
    Bitmap readPixels() const;

    /// In the units of the window's mouse events.
    Size windowSize() const;
    /// Where in the window the picture is, in the same units.
    Rect pictureArea() const;

    /// For Camera::renderPicture.
    Bitmap renderPicture(const Camera& camera, Size size);

private:
    Surface(const std::string& title, std::optional<Size> windowSize);

    std::unique_ptr<GlContext> _context;
    std::unique_ptr<FrameRenderer> _renderer;
};

} // namespace Engine
