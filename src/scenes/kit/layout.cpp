/*
 * Makes the containers that place their children: rows, columns, stacks and grids. All go through
 * `lineUp`, which puts a layout on an object that exists already, so a button's face can be lined
 * up without a further node. `arrangeDownTo` brings the layouts above an object up to date ahead
 * of their usual turn.
 */
#include "scenes/kit/layout.h"

namespace Scenes {

using Kind = Ui::Layout::Kind;

namespace {

Widget<Ui::Layout> container(Node parent, std::string name, Kind kind, const LineOptions& options) {
    const Node node = group(parent, std::move(name));
    return {node, lineUp(node.object(), kind, options)};
}

} // namespace

Ui::Layout& lineUp(SceneObject& object, Kind kind, const LineOptions& options) {
    auto& layout = object.add<Ui::Layout>();
    layout.kind = kind;
    layout.spacing = Vec2(options.gap);
    layout.padding = options.padding;
    layout.align = options.align;
    return layout;
}

// Goes to the topmost parent first and arranges on the way back, because each layout needs the
// size that the one above it gives. The object's own layout is left alone.
void arrangeDownTo(const SceneObject& object) {
    if (const SceneObject* parent = object.parent()) {
        arrangeDownTo(*parent);
        if (auto* layout = parent->get<Ui::Layout>())
            layout->arrange();
    }
}

Widget<Ui::Layout> row(Node parent, LineOptions options) {
    return container(parent, "Row", Kind::Row, options).height(Theme::kRowHeight);
}

Widget<Ui::Layout> column(Node parent, LineOptions options) {
    return container(parent, "Column", Kind::Column, options);
}

Widget<Ui::Layout> stack(Node parent, LineOptions options) {
    // The 1 is only a start, as `fitsChildren` has the height follow the content.
    const auto widget = column(parent, options).height(1);
    widget->fitsChildren = true;
    return widget;
}

Widget<Ui::Layout> grid(Node parent, int columns, float gap) {
    // Aligned to the top left, so that an unfinished last line starts under the first column.
    const auto widget = container(parent, "Grid", Kind::Grid, {.gap = gap, .align = kTopLeft});
    widget->columns = columns;
    return widget;
}

Widget<Ui::Box> spacer(Node parent) {
    return group(parent, "Spacer").grow();
}

} // namespace Scenes
