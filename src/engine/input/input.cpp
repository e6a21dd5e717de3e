/*
 * Turns queued events into the state that the game reads during one frame. `post` only queues;
 * `beginFrame` clears or ages what the last frame left, then applies events from the front until
 * one does not fit. That one holds back all behind it, which keeps them in order.
 */
#include "engine/input/input.h"

#include "engine/core/screen.h"
#include "engine/input/wheel_pinch.h"

#include <deque>

namespace Engine::Input {

namespace {

struct State {
    std::deque<Event> queue;
    std::vector<Touch> touches;
    std::vector<TextInput> text;
    WheelPinch pinch;
    Rect textArea;
    Vec2 wheelPosition{0};
    float wheel = 0;
    bool back = false;
    bool cancelling = false;
} state;

// Each says whether the event fits into this frame.

bool apply(const FingerEvent& event) {
    const Vec2 position = Screen::fromDevice(event.position);
    const auto touch = std::ranges::find(state.touches, event.finger, &Touch::finger);
    // Only a landing makes a new touch. A move or lift of an unlisted finger, such as one
    // cancelled earlier, is used up without effect.
    if (touch == state.touches.end()) {
        if (event.kind == FingerEvent::Kind::Down)
            state.touches.push_back({.finger = event.finger, .position = position});
        return true;
    }
    // A finger that landed in this frame, or has lifted, takes no more events until the next. Down
    // and Up posted together thus show as Began, then as Ended a frame later.
    if (touch->phase == Touch::Phase::Began || touch->lifted())
        return false;

    // Several moves in one frame add up: 3 pixels and then 4 give a delta of 7.
    touch->delta += position - touch->position;
    touch->position = position;
    if (event.kind == FingerEvent::Kind::Up)
        touch->phase = Touch::Phase::Ended;
    else if (touch->delta != Vec2(0))
        touch->phase = Touch::Phase::Moved;
    return true;
}

bool apply(const WheelEvent& event) {
    state.wheel += event.notches;
    state.wheelPosition = Screen::fromDevice(event.position);
    return true;
}

bool apply(const BackEvent&) {
    // A second press in the same frame finds the flag set and waits, so two presses are seen in
    // two frames.
    return !std::exchange(state.back, true);
}

bool apply(const TextInput& event) {
    state.text.push_back(event);
    return true;
}

} // namespace

const std::vector<Touch>& touches() {
    return state.touches;
}

bool backPressed() {
    return state.back;
}

const std::vector<TextInput>& textInput() {
    return state.text;
}

float wheel() {
    return state.wheel;
}

Vec2 wheelPosition() {
    return state.wheelPosition;
}

void consumeWheel() {
    state.wheel = 0;
}

void beginTextInput(Rect area) {
    state.textArea = area;
}

void endTextInput() {
    state.textArea = {};
}

Rect textInputArea() {
    return state.textArea;
}

void post(Event event) {
    state.queue.push_back(std::move(event));
}

void cancelTouches() {
    // Drops waiting events of every kind, text and back presses included.
    state.queue.clear();
    // Takes effect at the next `beginFrame`, which lists the fingers as Cancelled for one frame
    // before they are removed.
    state.cancelling = true;
}

void reset() {
    state = {};
}

void beginFrame() {
    // Last frame's wheel, now that nothing has scrolled by it.
    if (state.wheel != 0)
        state.pinch.turn(std::exchange(state.wheel, 0), state.wheelPosition);
    state.back = false;
    state.text.clear();

    // The wheel's fingers go each time because `pinch.step` adds them anew below; kept, they would
    // pile up.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted() || touch.fromWheel; });
    for (Touch& touch : state.touches) {
        // Stationary holds unless an event below changes it. Cancelled counts as lifted, so a
        // later event for that finger waits a frame.
        touch.phase = state.cancelling ? Touch::Phase::Cancelled : Touch::Phase::Stationary;
        touch.delta = {};
    }
    state.cancelling = false;

    while (!state.queue.empty() &&
           std::visit([](const auto& event) { return apply(event); }, state.queue.front()))
        state.queue.pop_front();
    state.pinch.step(state.touches);
}

} // namespace Engine::Input
