/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. Without a window size
 * it picks SDL's offscreen driver and a window of 16 by 16. Hints come first, then the video
 * subsystem, then the window and its context; the destructor and a failed opening both end in
 * close, which copes with a missing window or context.
 */
#include "engine/render/gl_context.h"

#include "engine/render/gpu_object.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on.";

std::runtime_error cannotDraw() {
    return std::runtime_error(std::string("OpenGL ES 3 is needed, and could not be started: ") +
                              SDL_GetError());
}

} // namespace

GlContext::GlContext(const std::string& title, std::optional<Size> windowSize) : _offscreen(!windowSize) {
    if (_offscreen) {
        // The override priority lets this win over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for the quit event that SDL would make of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw _offscreen ? cannotDraw() : std::runtime_error(kNoDisplay);
    try {
        open(title, windowSize.value_or(Size{16, 16}));
    } catch (...) {
        // A constructor that throws never gets its destructor run, so what open had made is
        // released here.
        close();
        throw;
    }
}

GlContext::~GlContext() {
    close();
}

void GlContext::open(const std::string& title, Size size) {
    // Without a display SDL silently falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!_offscreen && (driver == "offscreen" || driver == "dummy"))
        throw std::runtime_error(kNoDisplay);

    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // These attributes are read when the window and context are created, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw cannotDraw();
    // The loop paces the frames, as vertical sync cannot be relied on to wait.
    SDL_GL_SetSwapInterval(0);
}

void GlContext::close() {
    // Comes before the context is deleted, since GL names mean nothing once it is gone.
    GpuObject::forgetAll();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Lifts the offscreen override, so that a later context in the same process can open a real
    // window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Size GlContext::windowSize() const {
    Size size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

// In pixels, as drawing needs; on high-density displays this can differ from windowSize.
Size GlContext::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

void GlContext::swap() {
    SDL_GL_SwapWindow(_window);
}

} // namespace Engine
