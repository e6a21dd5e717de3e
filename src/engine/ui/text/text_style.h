#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/font.h"

namespace Engine::Ui {

/// Lengths are in design units.
struct TextStyle {
    float size = 18;
    /// Text too large for its box shrinks as far as this. With 0 it never does.
    float minSize = 0;
    FontWeight weight = FontWeight::ExtraBold;
    /// Where in the box the lines go, as shares of it: kLeft, kTopLeft and the like.
    Vec2 align{0.5F, 0.5F};
    bool wraps = true;
    /// What still does not fit is cut off with an ellipsis. Otherwise it runs over the box.
    bool ellipsis = true;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.35F;

    /// How far the edge reaches beyond the letters.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// A copy of the letters and their edge, this far off (y up), lies under them. None at (0, 0).
    Vec2 shadow{0, 0};
    Color shadowColor{0, 0, 0, 0.3F};
};

} // namespace Engine::Ui
