/*
 * Places child boxes in a row, a column or a grid, and sizes boxes to a ratio. For a line, one
 * pass adds up the fixed lengths and a second shares out the rest. Where a layout fits its
 * children, its own box is resized before its rectangle is read, since the places are computed
 * within that rectangle.
 */
#include "engine/ui/layout.h"

namespace Engine::Ui {
namespace {

bool stretches(const Box& box, int axis) {
    return box.anchorMin()[axis] != box.anchorMax()[axis];
}

float growth(const Box& box, int axis) {
    return box.grow == 0 && stretches(box, axis) ? 1 : box.grow;
}

} // namespace

void Layout::arrange() {
    std::vector<Box*> boxes;
    for (const SceneObject* child : object().children()) {
        Box* box = child->activeSelf() ? child->get<Box>() : nullptr;
        if (!box || box->ignoresLayout)
            continue;
        // Its size is read below, so it has to be settled first.
        if (auto* inner = child->get<Layout>(); inner && inner->fitsChildren)
            inner->arrange();
        boxes.push_back(box);
    }
    if (kind == Kind::Grid)
        arrangeGrid(boxes);
    else
        arrangeLine(boxes, kind == Kind::Row ? 0 : 1);
}

void Layout::arrangeLine(const std::vector<Box*>& boxes, int axis) {
    // The count is unsigned, so taking 1 from an empty list would wrap around.
    float length = boxes.empty() ? 0 : spacing[axis] * static_cast<float>(boxes.size() - 1);
    float shares = 0;
    for (const Box* child : boxes) {
        shares += growth(*child, axis);
        length += growth(*child, axis) > 0 ? 0 : child->sizeDelta()[axis];
    }
    fitTo(length, axis);

    const Rect rect = box().rect();
    const Rect room = inside(rect);
    const int across = 1 - axis;
    const float spare = room.size()[axis] - length;
    // Growing children use up the spare room; else `align` shares it out. With 300 of room and 160
    // of content, an `align` of 0.5 starts a row 70 in.
    const float margin = shares > 0 && spare > 0 ? 0 : spare;
    // A column is filled from its high end.
    float cursor = axis == 0 ? room.x + margin * align.x : room.max().y - margin * (1 - align.y);
    for (Box* child : boxes) {
        Vec2 size = child->sizeDelta();
        if (growth(*child, axis) > 0)
            size[axis] = std::max(spare, 0.F) * growth(*child, axis) / shares;
        if (stretches(*child, across))
            size[across] = room.size()[across];

        Vec2 corner = room.min() + (room.size() - size) * align;
        // The cursor of a column is the top edge of the next box, and the corner is the lower one.
        corner[axis] = axis == 0 ? cursor : cursor - size.y;
        child->cover({corner.x, corner.y, size.x, size.y}, rect);
        cursor += (size[axis] + spacing[axis]) * (axis == 0 ? 1.F : -1.F);
    }
}

void Layout::arrangeGrid(const std::vector<Box*>& boxes) {
    const auto perRow = static_cast<size_t>(std::max(columns, 1));
    // Rounds up: 7 boxes in 3 columns need 3 rows. There is at least one row, as the room is
    // divided by this below.
    const Vec2 cells(perRow, std::max<size_t>((boxes.size() + perRow - 1) / perRow, 1));
    const Vec2 gaps = spacing * (cells - 1.F);
    // Without a fixed cell height the cells follow the box, so there is nothing to fit it to.
    if (cellSize.y > 0)
        fitTo(cellSize.y * cells.y + gaps.y, 1);

    const Rect rect = box().rect();
    const Rect room = inside(rect);
    const Vec2 cell = glm::mix((room.size() - gaps) / cells, cellSize, glm::greaterThan(cellSize, Vec2(0)));
    const Vec2 first = room.min() + (room.size() - cell * cells - gaps) * align;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const size_t row = i / perRow;
        const Vec2 corner =
            first + Vec2(i % perRow, cells.y - 1 - static_cast<float>(row)) * (cell + spacing);
        boxes[i]->cover({corner.x, corner.y, cell.x, cell.y}, rect);
    }
}

void Layout::fitTo(float length, int axis) {
    if (!fitsChildren)
        return;
    Vec2 size = box().size();
    length += axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    if (std::abs(std::exchange(size[axis], length) - length) > 1e-2F)
        box().setSize(size);
}

Rect Layout::inside(const Rect& rect) const {
    return Rect::between(rect.min() + Vec2(padding.left, padding.bottom),
                         rect.max() - Vec2(padding.right, padding.top));
}

void AspectFitter::arrange() {
    // Written this way round, the first test also turns away NaN.
    if (!(ratio > 0) || !std::isfinite(ratio))
        return;
    const Rect parent = box().parentRect();
    const Vec2 size = box().rectIn(parent).size();
    if (mode == Mode::HeightFromWidth || mode == Mode::WidthFromHeight) {
        const Vec2 fitted =
            mode == Mode::HeightFromWidth ? Vec2(size.x, size.x / ratio) : Vec2(size.y * ratio, size.y);
        if (glm::distance(fitted, size) > 1e-2F)
            box().setSize(fitted);
        return;
    }
    // Both are widths: for a parent of 300 by 100 and a ratio of 2, 200 fits inside, and 300
    // covers it at 150 high.
    const auto [narrow, wide] = std::minmax({parent.width, parent.height * ratio});
    const Vec2 half = Vec2(1, 1 / ratio) * (mode == Mode::FitInParent ? narrow : wide) / 2.F;
    box().cover(Rect::between(parent.center() - half, parent.center() + half), parent);
}

} // namespace Engine::Ui
