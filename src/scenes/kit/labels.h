#pragma once

#include "engine/ui/text.h"
#include "scenes/kit/widget.h"

namespace Scenes {

struct LabelOptions {
    TextLook look = Theme::kLabel;
    Vec2 align = kCenter;
    /// In place of the look's.
    std::optional<Color> color;
    int lines = 1;
};

/// As wide as there is room. Text that is too long shrinks, and is then cut off.
Widget<Ui::Text> label(Node parent, std::string text, LabelOptions options = {});
/// As wide as its text, whatever that becomes: for a price beside its icon.
Widget<Ui::Text> word(Node parent, std::string text, LabelOptions options = {});
/// Wraps, and is as high as its text, whatever that becomes.
Widget<Ui::Text> paragraph(Node parent, std::string text, LabelOptions options = {.look = Theme::kBody});

/// For the kit: keeps a node as wide as a text, plus `padding`, within limits.
void hugText(Node node, Ui::Text& text, float padding, float least, float most);

} // namespace Scenes
