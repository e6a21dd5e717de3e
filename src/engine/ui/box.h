#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine::Ui {

/// Distances from the four edges of a rectangle.
struct Insets {
    static constexpr Insets all(float distance) { return {distance, distance, distance, distance}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Points of a rectangle, as shares of its size: anchors, pivots and alignments.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};

/// An object's rectangle, in design units with y up, anchored in the nearest box above it. A new box fills
/// that one.
///
/// The pivot is the object's origin, so the transform scales and turns the box about it. The anchored
/// position and the transform's local position are two views of one thing: set either, or re-parent, and the
/// other follows.
class Box : public Component {
public:
    /// The object's box, which is added if there is none.
    static Box& of(SceneObject& object);

    /// A box of `size` whose `anchor` point lies `offset` from the same point of the parent. Its pivot is its
    /// centre.
    Box& place(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
    /// Fills the parent but for `insets`.
    Box& fill(Insets insets = {});
    /// A band `thickness` thick along the parent's `edge`: kTop, kBottom, kLeft or kRight.
    Box& dock(Vec2 edge, float thickness, Insets insets = {});

    /// The anchors are two corners, as shares of the parent's size. Where they differ, the box stretches.
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Box& setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return _pivot; }
    Box& setPivot(Vec2 pivot);
    /// From the pivot's share of the anchors' rectangle to the pivot.
    Vec2 anchoredPosition() const;
    Box& setAnchoredPosition(Vec2 position);
    /// How much larger than the anchors' rectangle the box is.
    Vec2 sizeDelta() const { return _sizeDelta; }
    Box& setSizeDelta(Vec2 delta);

    Vec2 size() const { return rect().size(); }
    Box& setSize(Vec2 size);
    /// In the object's own space.
    Rect rect() const { return rectIn(parentRect()); }

    /// Between screen pixels and the object's own space, on whatever canvas it is.
    Vec2 screenToLocal(Vec2 screenPoint) const;
    /// The upright rectangle around the box, in screen pixels.
    Rect screenRect() const;

    /// The share of a Layout's spare room that this box takes in place of its own length. With 0 it keeps
    /// that.
    float grow = 0;
    /// Keeps its own place inside a Layout.
    bool ignoresLayout = false;

    // For the toolkit, which already knows the rectangle of the box above.

    /// That of the nearest box above, or else the screen's.
    Rect parentRect() const;
    Rect rectIn(const Rect& parent) const;
    /// Brings the transform up to date.
    void settle(const Rect& parent) const;
    /// Moves and sizes the box to cover `area` of the parent's space. Asking for the same again does nothing,
    /// so an animation can move a box that a layout has placed.
    void cover(const Rect& area, const Rect& parent);

protected:
    void onCreate() override { settle(parentRect()); }

private:
    Vec2 anchorPoint(const Rect& parent) const;
    void adoptOutsideMove(const Rect& parent) const;
    template <class Change>
    Box& edit(Change change);

    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot = kCenter;
    Vec2 _sizeDelta{0, 0};
    mutable Vec2 _anchoredPosition{0, 0};
    /// The local position and the parent when it was last settled, by which a move from outside is noticed.
    mutable Vec2 _settledAt{0, 0};
    mutable const SceneObject* _settledUnder = nullptr;
    std::optional<std::pair<Rect, Rect>> _covered;
};

} // namespace Engine::Ui
