#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

// What a player could read and operate right now.

namespace Engine::Ui {

/// For an element that draws text by means of its own.
class Readable {
public:
    /// Empty when none is in view.
    virtual std::string readableText() = 0;

protected:
    ~Readable() = default;
};

struct ControlInfo {
    enum class Kind { Button, Slider, Field, Scroll, Object };

    Handle<SceneObject> object;
    Kind kind = Kind::Button;
    /// A button's or a field's visible texts, joined by spaces.
    std::string label;
    /// In screen pixels, y up, cut to what masks and the screen leave of it.
    Rect rect;
    /// A finger put here reaches it.
    Vec2 point{0, 0};
};

/// The texts that are drawn, in drawing order: not empty, hidden, faded out, masked away or off the screen.
std::vector<std::string> visibleTexts();

/// The controls that the hit test lets a finger reach, in drawing order, then the 3D colliders that it does.
std::vector<ControlInfo> operableControls();

} // namespace Engine::Ui
