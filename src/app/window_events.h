#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace Engine {
class Surface;
}

namespace App {

/// Turns the desktop's events into a phone's: the mouse is a finger, Escape the back key, and a minimised
/// window a paused game.
class WindowEvents {
public:
    explicit WindowEvents(const Engine::Surface& surface);

    /// Hands over everything that has happened. While the game is paused it sleeps until something does.
    void pump();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void followTextFocus();
    Engine::Vec2 toDevice(Engine::Vec2 windowPoint) const;

    const Engine::Surface& _surface;
    Engine::Vec2 _mouse{0};
};

} // namespace App
