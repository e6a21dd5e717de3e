#pragma once

#include "engine/ui/layout.h"
#include "scenes/kit/widget.h"

namespace Scenes {

struct LineOptions {
    float gap = Theme::kGap;
    Ui::Insets padding;
    /// Where the children go when room is left.
    Vec2 align = kCenter;
};

/// Left to right; as wide as there is room, and `Theme::kRowHeight` high until told otherwise.
Widget<Ui::Layout> row(Node parent, LineOptions options = {});
/// Top to bottom, in all the room there is.
Widget<Ui::Layout> column(Node parent, LineOptions options = {});
/// A column that is as high as its children.
Widget<Ui::Layout> stack(Node parent, LineOptions options = {});
/// Equal cells, in all the room there is.
Widget<Ui::Layout> grid(Node parent, int columns, float gap = Theme::kGap);
/// Pushes its neighbours apart.
Widget<Ui::Box> spacer(Node parent);

/// For the kit: makes a node line up its own children.
Ui::Layout& lineUp(SceneObject& object, Ui::Layout::Kind kind, const LineOptions& options);
/// For the kit: gives an object now the size that the rows and columns above it will give it when it is
/// drawn.
void arrangeDownTo(const SceneObject& object);

} // namespace Scenes
