#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

/// SDL's video system, a window and its current OpenGL ES 3 context.
class GlContext {
public:
    /// Without a size there is nothing to see, and no display is needed. Throws a message for the player.
    GlContext(const std::string& title, std::optional<Size> windowSize);
    GlContext(const GlContext&) = delete;
    ~GlContext();

    bool isOffscreen() const { return _offscreen; }
    Size windowSize() const;
    /// Larger than the window's size on a dense display.
    Size pixelSize() const;
    void swap();

private:
    void open(const std::string& title, Size size);
    void close();

    bool _offscreen;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
