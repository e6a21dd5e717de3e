/*
 * Ties a GL context to the renderer that draws the screen's picture, and brings that picture to
 * the window or into bitmaps. `draw` fills the renderer's own target; `present` and `readPixels`
 * only take from it, so they give what the last `draw` left there. The one living surface is kept
 * in `currentSurface`, set at the end of construction and cleared on destruction.
 */
#include "engine/render/surface.h"

#include "engine/core/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gl_context.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

namespace Engine {
namespace {

Surface* currentSurface = nullptr;

/// Mesa's drivers keep memory in their globals, which looks leaked once they are unloaded with the context.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE then keeps it until
        // the process ends. The handle is not needed for that.
        if (library.ends_with("_dri.so") || library.find("libEGL") != library.npos)
            dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// The device's screen, as large as fits in the middle of a window.
Rect largestFit(Size window) {
    const Vec2 room(window.width, window.height);
    const Vec2 device(Screen::deviceSize().width, Screen::deviceSize().height);
    // The smaller ratio makes both sides fit. A 1920 by 1080 device in a 960 by 640 window is
    // scaled by 0.5 to 960 by 540, its corner at (0, 50).
    const Vec2 size = glm::round(device * std::min(room.x / device.x, room.y / device.y));
    const Vec2 corner = glm::floor((room - size) / 2.f);
    return Rect::between(corner, corner + size);
}

} // namespace

std::unique_ptr<Surface> Surface::window(const std::string& title, int width, int height) {
    return std::unique_ptr<Surface>(new Surface(title, Size{width, height}));
}

std::unique_ptr<Surface> Surface::offscreen() {
    return std::unique_ptr<Surface>(new Surface({}, std::nullopt));
}

Surface* Surface::current() {
    return currentSurface;
}

Surface::Surface(const std::string& title, std::optional<Size> windowSize) {
    if (currentSurface)
        throw std::logic_error("There is a surface already");
    _context = std::make_unique<GlContext>(title, windowSize);
    // The context has to exist by now, as only loaded libraries are found. The renderer comes
    // after it because its GL objects need a context.
    keepDriversLoaded();
    _renderer = std::make_unique<FrameRenderer>();
    // Last, so a constructor that throws leaves no current surface behind.
    currentSurface = this;
}

Surface::~Surface() {
    currentSurface = nullptr;
}

bool Surface::needsPixels() {
    return std::ranges::any_of(Camera::all(), [](const Camera* camera) {
        return std::ranges::any_of(runningBeside<CameraHook>(*camera), &CameraHook::needsPixels);
    });
}

void Surface::draw() {
    _renderer->draw();
}

void Surface::present() {
    if (_context->isOffscreen()) {
        glFinish();
        return;
    }
    // The blit counts in framebuffer pixels, which may be finer than the window units that
    // `pictureArea` uses for mouse events.
    const Rect area = largestFit(_context->pixelSize());
    _renderer->screen().showInWindow({glm::ivec2(area.min()), glm::ivec2(area.max())});
    _context->swap();
}

Bitmap Surface::readPixels(const Rect& area) const {
    const glm::ivec2 low(area.min());
    // Corner and size lose their fractions separately, so the size does not depend on the
    // position: x = 10.6 with width 5.7 reads columns 10 to 14.
    return _renderer->screen().read({low, low + glm::ivec2(area.size())});
}

Bitmap Surface::readPixels() const {
    return _renderer->screen().read(_renderer->screen().area());
}

Size Surface::windowSize() const {
    return _context->windowSize();
}

Rect Surface::pictureArea() const {
    return largestFit(windowSize());
}

Bitmap Surface::renderPicture(const Camera& camera, Size size) {
    return _renderer->drawAlone(camera, {size.width, size.height});
}

} // namespace Engine
