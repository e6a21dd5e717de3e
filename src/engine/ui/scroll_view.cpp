/*
 * Scrolls a content box by changing its anchored position, within limits worked out afresh from
 * the current boxes. While a finger drags, the drag events place the content and the late update
 * only measures its speed. Once the finger is gone, the late update spends that speed as a fling
 * or springs the content back. The moves go through moveTo, which holds the axes that may not
 * scroll.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Engine::Ui {
namespace {

/// Below this many design units a second, a fling has stopped.
constexpr float kRestSpeed = 1;
/// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedResponse = 20;

/// How far content follows a finger that has pulled it `pull` beyond its end: ever less, and never a whole
/// view.
Vec2 rubberBand(Vec2 pull, Vec2 view) {
    constexpr float kGive = 0.55F;
    // A pull of 100 in a view of 200 gives 55 / 1.275, about 43. The lower limit of 1 keeps an
    // empty view from dividing by zero.
    return pull * kGive / (glm::abs(pull) * kGive / glm::max(view, Vec2(1)) + 1.F);
}

} // namespace

// Sums the local positions from the content up to this object and takes off the anchored position,
// which leaves the offset that scrolling does not change. `high` puts the content's left or bottom
// end on the view's. Content of 500 in a view of 200 may go 300 lower; shorter content gets equal
// limits, so it has one resting place.
ScrollView::Range ScrollView::range() const {
    const Rect view = box().rect();
    const Rect held = content->rect();
    Vec2 anchor = -content->anchoredPosition();
    for (const SceneObject* link = &content->object(); link && link != &object(); link = link->parent())
        anchor += Vec2(link->transform().localPosition());

    // Content shorter than the view rests where its pivot says.
    const Vec2 slack = glm::max(view.size() - held.size(), Vec2(0));
    const Vec2 high = view.min() - held.min() - anchor + slack * content->pivot();
    return {high - glm::max(held.size() - view.size(), Vec2(0)), high};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content)
        return {0, 0};
    const auto [min, max] = range();
    // The divisor is at least 1, so content that fits the view does not divide by zero.
    return (max - content->anchoredPosition()) / glm::max(max - min, Vec2(1));
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    if (!content)
        return;
    const auto [min, max] = range();
    // Position 0 gives max and 1 gives min. Values outside 0 to 1 are not clamped here.
    moveTo(max - position * (max - min));
    velocity = {0, 0};
}

void ScrollView::moveTo(Vec2 position) {
    const Vec2 current = content->anchoredPosition();
    // Picks per axis: the new coordinate where scrolling is on, the current one elsewhere.
    content->setAnchoredPosition(glm::mix(current, position, glm::bvec2(horizontal, vertical)));
}

void ScrollView::onGrab(const PointerEvent& /*event*/) {
    velocity = {0, 0};
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    // A second finger cannot take over a drag that is under way.
    if (!content || !running() || isDragging())
        return;
    _dragPointer = event.pointerId;
    _lastPosition = content->anchoredPosition();
    _grip = _lastPosition - box().screenToLocal(event.position);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!content || _dragPointer != event.pointerId)
        return;
    // The grip is fixed for the whole drag, so the rubber band is applied to the finger's full
    // pull each time and does not build up from move to move.
    Vec2 position = box().screenToLocal(event.position) + _grip;
    // A view scaled to nothing has no usable local position.
    if (!std::isfinite(position.x + position.y))
        return;
    if (movement != Movement::Unrestricted) {
        const Vec2 inside = range().clamp(position);
        position =
            movement == Movement::Elastic ? inside + rubberBand(position - inside, box().size()) : inside;
    }
    moveTo(position);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (_dragPointer == event.pointerId)
        _dragPointer.reset();
}

void ScrollView::onScroll(const PointerEvent& event) {
    if (!content || isDragging())
        return;
    const float distance = event.scroll * wheelStep;
    // Wheel up lowers the content and so shows what is above it: one notch at the default step is
    // -60 in y. The wheel goes sideways only when vertical is off.
    const Vec2 position = content->anchoredPosition() + (vertical ? Vec2(0, -distance) : Vec2(distance, 0));
    moveTo(movement == Movement::Unrestricted ? position : range().clamp(position));
    velocity = {0, 0};
}

void ScrollView::onLateUpdate() {
    const float seconds = Time::unscaledDelta();
    if (!content || seconds <= 0)
        return;
    if (!isDragging()) {
        coast(seconds);
        return;
    }
    const Vec2 position = content->anchoredPosition();
    const Vec2 speed = (position - std::exchange(_lastPosition, position)) / seconds;
    // Blending evens out jerky moves: at 60 frames a second, a third of the gap closes each frame.
    // A finger held still brings the speed towards zero, so letting go then does not fling.
    velocity = inertia ? lerp(velocity, speed, kSpeedResponse * seconds) : Vec2(0);
}

void ScrollView::coast(float seconds) {
    Vec2 position = content->anchoredPosition();
    const Range ends = movement == Movement::Unrestricted ? Range{Vec2(-INFINITY), Vec2(INFINITY)} : range();
    // Equals the position on an axis that is within its ends, which makes `beyond` zero there.
    const Vec2 end = ends.clamp(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        const float beyond = position[axis] - end[axis];
        // Within a tenth of a unit the spring gives way to the branch below, which sets the
        // content exactly on its end and stops it.
        if (movement == Movement::Elastic && std::abs(beyond) > 0.1F) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float rate = 2 / elasticity;
            // With elasticity 0.1 the rate is 20. Content resting 50 beyond its end has, after 0.1
            // seconds, a push of 100 and a decay of 0.135, so it is about 20 beyond.
            const float push = (speed + rate * beyond) * seconds;
            const float decay = std::exp(-rate * seconds);
            position[axis] = end[axis] + (beyond + push) * decay;
            speed = (speed - rate * push) * decay;
            continue;
        }
        // At the default deceleration, a speed of 1000 falls to about 367 in half a second.
        speed = inertia && beyond == 0 && std::abs(speed) > kRestSpeed
                    ? speed * std::pow(deceleration, seconds)
                    : 0;
        position[axis] = end[axis] + speed * seconds;
    }
    if (movement == Movement::Clamped) {
        const Vec2 inside = ends.clamp(position);
        // Stops the fling on just the axis that ran into its end.
        velocity *= Vec2(glm::equal(inside, position));
        position = inside;
    }
    if (position != content->anchoredPosition())
        moveTo(position);
}

void ScrollView::onDisable() {
    // Without this, isDragging would stay true and block later drags and coasting.
    _dragPointer.reset();
    velocity = {0, 0};
}

} // namespace Engine::Ui
