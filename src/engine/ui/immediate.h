#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/box.h"

#include <string>

// Labels and buttons that need no scene: for debug texts and tools. Ask for them in any step of a frame, and
// they are on top of everything for that frame. Areas and sizes are in screen pixels, counted from the TOP
// left.

namespace Engine::Ui::Immediate {

struct LabelStyle {
    float fontSize = 20;
    Color color{1, 1, 1, 1};
    Color background{0, 0, 0, 0};
    Vec2 align = kTopLeft;
    /// Optional: a nine-slice picture that `background` multiplies.
    SpritePtr panel;
};

inline const LabelStyle kButtonStyle{.fontSize = 26, .background = {0, 0, 0, 0.55F}, .align = kCenter};

void label(const Rect& area, std::string text, const LabelStyle& style = {});
/// True in the frame in which it is clicked.
bool button(const Rect& area, std::string text, const LabelStyle& style = kButtonStyle);

/// For the frame, before it is drawn: withdraws what was not asked for again.
void endFrame();

} // namespace Engine::Ui::Immediate
