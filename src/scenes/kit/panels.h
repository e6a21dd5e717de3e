#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/layout.h"

namespace Scenes {

/// The stitched cream panel, which is a column. It is as high as its children unless `height` is given.
Widget<Ui::Layout> panel(Node parent, float width = Theme::kPanelWidth, std::optional<float> height = {});
/// A title band, as wide as its text needs.
Widget<Ui::Text> ribbon(Node parent, std::string title, Tone tone = Tone::Coral);
/// A row on a soft rounded ground: a setting, a fact, a price.
Widget<Ui::Layout> plate(Node parent, Color ground = Theme::kPaleBiscuit);
/// A row on a white outlined card, in all the room there is: a list's row.
Widget<Ui::Layout> card(Node parent);

struct ShowcaseParts {
    /// Shows "card"; its other picture is "card_deluxe".
    Handle<Ui::Image> ground;
};
/// A framed square for the sprite that a controller gives it.
Widget<Ui::Image, ShowcaseParts> showcase(Node parent, float size = 150);

/// A speech balloon, which is a column as high as its children. The tail is at `kBottom` or `kTop`, or, with
/// another x, further along that edge; with `kCenter` there is none.
Widget<Ui::Layout> balloon(Node parent, float width = Theme::kQuestionWidth, Vec2 tail = kBottom);

} // namespace Scenes
