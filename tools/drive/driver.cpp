/*
 * Plays the game without a window by moving its clocks by hand, one sixtieth of a second per step.
 * Gestures and typing are posted as input events, followed by enough steps for the game to take
 * them in. `step` is the one place where ordinary frames pass; `away` also makes the clocks jump.
 */
#include "tools/drive/driver.h"

#include "device/services.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/surface.h"
#include "standins/server/local_server.h"

namespace Drive {

using namespace Engine;
using Finger = Input::FingerEvent;

namespace {

constexpr std::chrono::duration<double> kFrame{1.0 / 60};
// A fifth of a second of game time.
constexpr int kGestureFrames = 12;

} // namespace

Driver::Driver(const App::Options& options) : _game(options, _clock, _serverClock) {
    Screen::setDeviceSize(options.size.value_or(Size{506, 900}));
    // The screen size, surface and services are all set before `begin`, so the game starts with
    // them in place. The services need the settings of the already built `_game`.
    _surface = Surface::offscreen();
    Device::services() = Device::Services::headless(_game.settings().cameras);
    _game.begin();
}

Driver::~Driver() {
    // Play runs faster than real time, and the next start must not find the server's calendar set back.
    const auto lead = _serverClock->calendar() - std::chrono::system_clock::now();
    // Rounded up to whole seconds, so the server does not end up short of the time already played:
    // a lead of 2.3 seconds adds 3.
    if (server() && lead.count() > 0)
        server()->advanceClock(std::chrono::ceil<std::chrono::seconds>(lead));
}

void Driver::step(Draw draw) {
    Application::waitForErrands(kFrame);
    _clock->advance(kFrame.count());
    _serverClock->advance(kFrame.count());
    stepFrame(draw);
}

void Driver::run(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        step();
}

std::vector<double> Driver::draw(int frames) {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < frames; ++frame) {
        // Done before the stopwatch starts, so this wait is not part of the measured time.
        Application::waitForErrands(kFrame);
        const auto start = std::chrono::steady_clock::now();
        step(Draw::Always);
        _surface->present();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(taken.count());
    }
    return milliseconds;
}

Bitmap Driver::shot() {
    // Taking a picture moves the game on by one frame, drawn in any case so that there are fresh
    // pixels to read.
    step(Draw::Always);
    const Bitmap picture = _surface->readPixels();
    const Size device = Screen::deviceSize();
    return device == Screen::size() ? picture : picture.scaled(device.width, device.height);
}

void Driver::stroke(const std::vector<Stroke>& fingers, int frames) {
    const auto post = [&](Finger::Kind kind, float progress) {
        // Posts one event for each finger before the step, so all fingers move within the same
        // frame.
        for (int finger = 0; finger < std::ssize(fingers); ++finger)
            Input::post(Finger{kind, lerp(fingers[finger].from, fingers[finger].to, progress), finger});
        step();
    };
    post(Finger::Kind::Down, 0);
    // Starts at 1 because the Down event already stands at progress 0. With 4 frames the moves are
    // at .25, .5, .75 and 1.
    for (int frame = 1; frame <= frames; ++frame)
        post(Finger::Kind::Move, static_cast<float>(frame) / frames);
    post(Finger::Kind::Up, 1);
    // A message from the UI is published in one pass and read in the next.
    run(2);
}

void Driver::tap(Vec2 point) {
    stroke({{point, point}}, 2);
}

void Driver::drag(Vec2 from, Vec2 to) {
    stroke({{from, to}}, kGestureFrames);
}

void Driver::pinch(Vec2 center, float pixels) {
    constexpr float kNearest = 30;
    // Each finger's distance from the centre. For 100 pixels it goes from 30 to 80, so the gap
    // grows from 60 to 160; for -100 it shrinks the same way back. The fingers never meet.
    const Vec2 start{kNearest + std::max(-pixels, 0.f) / 2, 0};
    const Vec2 end{kNearest + std::max(pixels, 0.f) / 2, 0};
    stroke({{center - start, center - end}, {center + start, center + end}}, kGestureFrames);
}

void Driver::back() {
    Input::post(Input::BackEvent{});
    run(3);
}

void Driver::type(const std::string& text) {
    using enum TextInput::Kind;
    if (Input::textInputArea().empty())
        throw Failure("no field has the focus");
    // Selecting all and deleting first makes the text replace what the field held. All four edits
    // are posted before the next frame.
    for (const TextInput& edit : {TextInput{SelectAll}, {Backspace}, {Insert, text}, {Submit}})
        Input::post(edit);
    run(3);
}

void Driver::away(double seconds) {
    Application::setPaused(true);
    _clock->advance(seconds);
    // The server takes whole seconds, so 1.6 becomes 2 here while the game's clock moves by
    // exactly 1.6.
    if (server())
        server()->advanceClock(std::chrono::seconds(std::llround(seconds)));
    Application::setPaused(false);
    step();
}

} // namespace Drive
