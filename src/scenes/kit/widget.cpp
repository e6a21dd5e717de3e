/*
 * Does the anchor arithmetic behind the sizing and placing calls of `Widget`. Each axis is handled
 * by itself, and is either stretched between two shares of the parent or fixed at one point.
 * Sizing keeps the placed edge where it is, but pinning works from the current length, so a size
 * should be set first.
 */
#include "scenes/kit/widget.h"

#include "engine/ui/layout.h"

namespace Scenes {

namespace {

bool stretches(const Ui::Box& box, int axis) {
    return box.anchorMin()[axis] != box.anchorMax()[axis];
}

/// Anchors one axis between two shares of the parent.
void anchorAxis(Ui::Box& box, int axis, Vec2 shares, float delta, float position) {
    const auto with = [axis](Vec2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    // Both are read before the anchors change and written back after, so the other axis keeps its
    // values.
    const Vec2 sizeDelta = with(box.sizeDelta(), delta);
    const Vec2 anchored = with(box.anchoredPosition(), position);
    box.setAnchors(with(box.anchorMin(), shares[0]), with(box.anchorMax(), shares[1]));
    box.setSizeDelta(sizeDelta).setAnchoredPosition(anchored);
}

float inwards(float anchor) {
    return anchor > 0.5F ? -1 : 1;
}

} // namespace

void setLength(Ui::Box& box, int axis, float length) {
    // A stretched axis has no edge to grow from, so it becomes a fixed length in the middle.
    if (stretches(box, axis))
        return anchorAxis(box, axis, kCenter, length, 0);
    const float anchor = box.anchorMin()[axis];
    // Growing from 100 to 140 with anchor 1 and pivot 0.5 shifts by 40 * (0.5 - 1) = -20, which
    // leaves the far edge in place.
    const float shift = (length - box.sizeDelta()[axis]) * (box.pivot()[axis] - anchor);
    anchorAxis(box, axis, Vec2(anchor), length, box.anchoredPosition()[axis] + shift);
}

void Node::resize(std::optional<float> width, std::optional<float> height) const {
    const std::array lengths{width, height};
    for (int axis : {0, 1}) {
        // An empty length leaves its axis alone, while 0 is `kFill` and stretches it.
        const auto length = lengths[axis];
        if (length == kFill)
            anchorAxis(box(), axis, {0, 1}, 0, 0);
        else if (length)
            setLength(box(), axis, *length);
    }
}

void Node::pin(Vec2 anchor, Vec2 margin) const {
    Ui::Box& own = box();
    own.ignoresLayout = true;
    // A stack finds its height later, and grows about its pivot.
    if (const auto* layout = object().get<Ui::Layout>(); layout && layout->fitsChildren)
        own.setPivot({kCenter.x, anchor.y});
    for (int axis : {0, 1}) {
        // With length 100, anchor 1, pivot 0.5 and margin 10 the position is -10 - 50 = -60, so
        // the edge ends 10 inside the parent. A stretched axis stays stretched and loses the
        // margin on both sides.
        const float length = own.sizeDelta()[axis];
        if (stretches(own, axis))
            anchorAxis(own, axis, {0, 1}, -2 * margin[axis], 0);
        else
            anchorAxis(own, axis, Vec2(anchor[axis]), length,
                       margin[axis] * inwards(anchor[axis]) + length * (own.pivot()[axis] - anchor[axis]));
    }
}

void Node::straddle(Vec2 anchor, Vec2 margin) const {
    // Sets the anchors and leaves the layout; the pivot and position it chose are then replaced,
    // so that the centre lands on the anchor.
    pin(anchor, margin);
    box().setPivot(kCenter).setAnchoredPosition(margin * Vec2{inwards(anchor.x), inwards(anchor.y)});
}

void Node::stretch(Ui::Insets insets) const {
    box().fill(insets).ignoresLayout = true;
}

Widget<Ui::Box> group(Node parent, std::string name) {
    SceneObject& object = parent.content().createChild(std::move(name));
    return {object, Ui::Box::of(object)};
}

} // namespace Scenes
