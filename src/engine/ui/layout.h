#pragma once

#include "engine/ui/element.h"

namespace Engine::Ui {

/// Lines up the boxes of its object's active children, so they need only a size (Box::place) or a Box::grow.
/// A child with no size of its own fills the line's breadth, and shares the spare length as if it grew by 1.
class Layout : public Element {
public:
    enum class Kind {
        /// Left to right.
        Row,
        /// Top to bottom.
        Column,
        /// Rows of `columns` equal cells.
        Grid,
    };

    void arrange() override;

    Kind kind = Kind::Column;
    Insets padding;
    /// Between neighbours: x along a row, y down a column.
    Vec2 spacing{0, 0};
    /// Where the children go when room is left.
    Vec2 align = kCenter;
    /// Grid: cells to a row.
    int columns = 3;
    /// Grid: a side of 0 divides the room among the cells.
    Vec2 cellSize{0, 0};
    /// Makes its own box as long as the children need: a row's width, otherwise the height.
    bool fitsChildren = false;

protected:
    void onStart() override { arrange(); }

private:
    void arrangeLine(const std::vector<Box*>& boxes, int axis);
    void arrangeGrid(const std::vector<Box*>& boxes);
    void fitTo(float length, int axis);
    Rect inside(const Rect& rect) const;
};

/// Keeps its box at a ratio of width to height.
class AspectFitter : public Element {
public:
    enum class Mode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };

    void arrange() override;

    Mode mode = Mode::FitInParent;
    float ratio = 1;
};

} // namespace Engine::Ui
