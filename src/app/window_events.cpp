/*
 * Translates SDL's events into the engine's input and keeps SDL's text input in step with the
 * focused field. A pump first starts or stops text input, then hands the queued events one by one
 * to a handler for their type. Mouse and finger points are converted from window to device
 * coordinates before they are posted, and the last mouse point is kept because wheel events are
 * posted with it.
 */
#include "app/window_events.h"

#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/surface.h"

#include <SDL.h>

namespace App {

using namespace Engine;
using Finger = Input::FingerEvent;

namespace {

Vec2 extent(Size size) {
    return {size.width, size.height};
}

std::optional<TextInput::Kind> editOf(const SDL_Keysym& key) {
    using enum TextInput::Kind;
    switch (key.sym) {
    case SDLK_BACKSPACE: return Backspace;
    case SDLK_DELETE: return Delete;
    case SDLK_LEFT: return Left;
    case SDLK_RIGHT: return Right;
    case SDLK_HOME: return Home;
    case SDLK_END: return End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Submit;
    // A plain A is no edit; its letter comes as a text event.
    case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(SelectAll) : std::nullopt;
    default: return std::nullopt;
    }
}

void setMinimised(bool minimised) {
    Application::setPaused(minimised);
    AudioOutput::setSuspended(minimised);
}

} // namespace

WindowEvents::WindowEvents(const Surface& surface) : _surface(surface) {
    // Otherwise SDL would also send mouse events for a touch, and one finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that gives the window its focus reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void WindowEvents::pump() {
    followTextFocus();
    SDL_Event event;
    // Whether to wait is asked anew for each event: a minimise makes the loop sleep, and a restore
    // lets it drain the queue and return.
    while (!Application::quitRequested() &&
           (Application::paused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
        handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::quit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event);
    case SDL_MOUSEWHEEL: return Input::post(Input::WheelEvent{event.wheel.preciseY, _mouse});
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleFinger(event);
    case SDL_KEYDOWN: return handleKey(event);
    case SDL_TEXTINPUT: return Input::post(TextInput{TextInput::Kind::Insert, event.text.text});
    case SDL_TEXTEDITING: return Input::post(TextInput{TextInput::Kind::Compose, event.edit.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setMinimised(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setMinimised(false);
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        _mouse = toDevice({event.motion.x, event.motion.y});
        // Motion is a finger's only while the left button is held; otherwise it just updates the
        // point.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::post(Finger{Finger::Kind::Move, _mouse});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mouse = toDevice({event.button.x, event.button.y});
        Input::post(
            Finger{event.type == SDL_MOUSEBUTTONDOWN ? Finger::Kind::Down : Finger::Kind::Up, _mouse});
    }
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but in its own space; it moves the mouse instead.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto kind = event.type == SDL_FINGERDOWN ? Finger::Kind::Down
                      : event.type == SDL_FINGERUP ? Finger::Kind::Up
                                                   : Finger::Kind::Move;
    // SDL gives a finger's place as a fraction of the window, from 0 to 1.
    const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * extent(_surface.windowSize());
    // Finger 0 is the mouse.
    Input::post(Finger{kind, toDevice(point), 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF)});
}

void WindowEvents::handleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // Holding the key down goes back once, not once for each repeat.
        if (!event.key.repeat)
            Input::post(Input::BackEvent{});
    } else if (const auto edit = editOf(key)) {
        Input::post(TextInput{*edit});
    }
}

void WindowEvents::followTextFocus() {
    const Rect field = Input::textInputArea();
    // Goes on only when focus and SDL disagree, so the area below is set once, as a field gains
    // focus.
    if (field.empty() != static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (field.empty())
        return SDL_StopTextInput();

    // Tells the input method where to show its candidates.
    const Rect picture = _surface.pictureArea();
    const Vec2 scale = picture.size() / extent(Screen::size());
    // The field's y runs up from the bottom and SDL's down from the top. On a screen 900 high, a
    // field whose upper edge is at 200 begins 900 - 200 = 700 below the picture's top, before
    // scaling.
    const glm::ivec2 corner = picture.min() + Vec2(field.x, Screen::size().height - field.max().y) * scale;
    const glm::ivec2 size = field.size() * scale;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2 WindowEvents::toDevice(Vec2 windowPoint) const {
    const Rect picture = _surface.pictureArea();
    // With a picture 400 wide that begins at x 100, and a device 800 wide, window x 300 becomes
    // (300 - 100) * 800 / 400 = 400.
    return (windowPoint - picture.min()) * extent(Screen::deviceSize()) / picture.size();
}

} // namespace App
