/*
 * Turns anchors, pivot and size into a rectangle in the object's own space and a local position
 * for its transform. The setters go through edit(), which takes in moves made on the transform,
 * applies the change, settles the box and, if its rectangle changed, the boxes beneath.
 * adoptOutsideMove() notices such moves by comparing with the last settled position and parent, so
 * it must run before the anchored position is read or written.
 */
#include "engine/ui/box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace Engine::Ui {
namespace {

void settleChildren(const SceneObject& object, const Rect& rect) {
    for (const SceneObject* child : object.children()) {
        const Box* box = child->get<Box>();
        if (box)
            box->settle(rect);
        // An object without a box hands on the rectangle from above, just as parentRect() looks
        // past it.
        settleChildren(*child, box ? box->rectIn(rect) : rect);
    }
}

} // namespace

Box& Box::of(SceneObject& object) {
    return object.getOrAdd<Box>();
}

/// Applies `change` and at once moves the transforms that it affects, which game code may read next.
template <class Change>
Box& Box::edit(Change change) {
    const Rect parent = parentRect();
    const Rect before = rectIn(parent);
    adoptOutsideMove(parent);
    change(parent);
    // Forgets the last cover(), so that the same request takes effect again after another edit.
    _covered.reset();
    settle(parent);
    if (const Rect after = rectIn(parent); after != before)
        settleChildren(object(), after);
    return *this;
}

Box& Box::place(Vec2 anchor, Vec2 size, Vec2 offset) {
    return edit([&](const Rect&) {
        _anchorMin = _anchorMax = anchor;
        _pivot = kCenter;
        _sizeDelta = size;
        // The anchored position leads to the centre, not to the anchor's own point: anchor (0, 1),
        // size (100, 40) and no offset give (50, -20).
        _anchoredPosition = offset + (kCenter - anchor) * size;
    });
}

Box& Box::fill(Insets insets) {
    return edit([&](const Rect&) {
        _anchorMin = kBottomLeft;
        _anchorMax = kTopRight;
        _sizeDelta = -Vec2(insets.left + insets.right, insets.bottom + insets.top);
        // With left 10, right 30 and a centred pivot, the box is 40 narrower and its x is 10 - 20
        // = -10.
        _anchoredPosition = Vec2(insets.left, insets.bottom) + _pivot * _sizeDelta;
    });
}

Box& Box::dock(Vec2 edge, float thickness, Insets insets) {
    const int axis = edge.x == kCenter.x ? 1 : 0;
    // The band's lower or left side, measured from the edge: kTop with thickness 50 and a top
    // inset of 10 gives -60, which puts a centred pivot at -35.
    const float start = edge[axis] == 0 ? Vec2(insets.left, insets.bottom)[axis]
                                        : -Vec2(insets.right, insets.top)[axis] - thickness;
    return fill(insets).edit([&](const Rect&) {
        _anchorMin[axis] = _anchorMax[axis] = edge[axis];
        _sizeDelta[axis] = thickness;
        _anchoredPosition[axis] = start + _pivot[axis] * thickness;
    });
}

Box& Box::setAnchors(Vec2 min, Vec2 max) {
    return edit([&](const Rect&) {
        _anchorMin = min;
        _anchorMax = max;
    });
}

Box& Box::setPivot(Vec2 pivot) {
    return edit([&](const Rect&) { _pivot = pivot; });
}

Vec2 Box::anchoredPosition() const {
    settle(parentRect());
    return _anchoredPosition;
}

Box& Box::setAnchoredPosition(Vec2 position) {
    return edit([&](const Rect&) { _anchoredPosition = position; });
}

Box& Box::setSizeDelta(Vec2 delta) {
    return edit([&](const Rect&) { _sizeDelta = delta; });
}

Box& Box::setSize(Vec2 size) {
    return edit([&](const Rect& parent) { _sizeDelta = size - parent.size() * (_anchorMax - _anchorMin); });
}

void Box::cover(const Rect& area, const Rect& parent) {
    if (_covered == std::pair(area, parent))
        return;
    setSize(area.size()).setAnchoredPosition(area.min() + _pivot * area.size() - anchorPoint(parent));
    // Stored last, because both edits above clear it.
    _covered = {area, parent};
}

Vec2 Box::screenToLocal(Vec2 screenPoint) const {
    return Placement::of(object()).toLocal(screenPoint);
}

Rect Box::screenRect() const {
    return Placement::of(object()).bounds();
}

Rect Box::parentRect() const {
    const Box* parent = object().parent() ? object().parent()->getInParents<Box>() : nullptr;
    return parent ? parent->rect() : Canvas::screenArea();
}

Rect Box::rectIn(const Rect& parent) const {
    const Vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 Box::anchorPoint(const Rect& parent) const {
    return parent.min() + parent.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void Box::adoptOutsideMove(const Rect& parent) const {
    const Vec2 position = transform().localPosition();
    // While `_settledUnder` is null, a parent does not count as new, but a position other than
    // zero still counts as a move.
    if (position != _settledAt || (_settledUnder && _settledUnder != object().parent()))
        _anchoredPosition = position - anchorPoint(parent);
    _settledAt = position;
    _settledUnder = object().parent();
}

void Box::settle(const Rect& parent) const {
    adoptOutsideMove(parent);
    const Vec2 position = anchorPoint(parent) + _anchoredPosition;
    // Leaves the transform alone when nothing moved, which spares its subtree an invalidation.
    if (std::exchange(_settledAt, position) != position)
        transform().setLocalPosition({position, transform().localPosition().z});
}

} // namespace Engine::Ui
