#pragma once

#include "engine/core/math.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    /// In screen pixels, y up.
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    /// One of the two fingers of the pinch that the wheel makes. The UI leaves these alone.
    bool fromWheel = false;

    bool lifted() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// An edit of the focused field's text.
struct TextInput {
    enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, SelectAll, Submit };

    Kind kind = Kind::Insert;
    /// What to insert, or what the input method is composing.
    std::string text;
};

/// What the player did, as it stands for this frame.
namespace Input {

/// Oldest finger first. A finger is listed from the frame it lands to the frame it lifts.
const std::vector<Touch>& touches();
/// Whether the back key went down.
bool backPressed();
const std::vector<TextInput>& textInput();

/// Notches of the wheel, positive away from the player, and where the pointer was.
float wheel();
Vec2 wheelPosition();
/// For a list or page that scrolled by this frame's wheel: it then makes no pinch.
void consumeWheel();

/// A focused field says so, and the window turns the system's text input on. `area` is in screen pixels.
void beginTextInput(Rect area);
void endTextInput();
/// Empty while no field has the focus.
Rect textInputArea();

// The way in, for the window and the driver alike. Positions are device pixels from the top left.

struct FingerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position;
    int finger = 0;
};
struct WheelEvent {
    float notches;
    Vec2 position;
};
struct BackEvent {};
using Event = std::variant<FingerEvent, WheelEvent, BackEvent, TextInput>;

void post(Event event);
/// Lifts every finger without a tap, as when the game goes to the background.
void cancelTouches();
/// Forgets every finger and event at once, as before the first frame.
void reset();

/// For the frame loop. A finger never lands and lifts in one frame: the rest waits for the next.
void beginFrame();

} // namespace Input

} // namespace Engine
