/*
 * A horizontal pager that turns one page per drag and then eases to it. onDrag picks the
 * neighbour, turnTo records it and reports it through OnStart, and onUpdate moves the view towards
 * targetPosition.
 */
#include "home/photo/camera_snap_scroll.h"

#include "engine/core/time.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

namespace {
constexpr float kSnapDistance = 0.009F;
constexpr float kRounding = 1e-4F;
} // namespace

void CameraSnapScroll::onStart() {
    targetPosition = snapPosition();
    setNormalizedPosition(targetPosition);
}

void CameraSnapScroll::turnTo(int page) {
    page = std::clamp(page, 0, hPageNum - 1);
    if (page == hIndex || !enabled())
        return;
    hIndex = page;
    targetPosition = snapPosition();
    // Ends the drag here: further movement is ignored until a new one begins, and onUpdate may
    // take over.
    dragging = false;
    OnStart(hIndex);
}

void CameraSnapScroll::onBeginDrag(const Ui::PointerEvent& event) {
    ScrollView::onBeginDrag(event);
    dragging = true;
}

void CameraSnapScroll::onDrag(const Ui::PointerEvent& event) {
    if (!dragging)
        return;
    ScrollView::onDrag(event);
    // The distance from the current page, in pages: at x 0.6 with 0.5 per page, page 1 is off by
    // 0.2, so page 2 follows.
    const float offset = normalizedPosition().x / hPerPage() - static_cast<float>(hIndex);
    if (horizontal && std::abs(offset) > kRounding)
        turnTo(hIndex + (offset > 0 ? 1 : -1));
}

void CameraSnapScroll::onUpdate() {
    if (dragging || normalizedPosition() == targetPosition)
        return;
    const Vec2 position = lerp(normalizedPosition(), targetPosition, smoothness * Time::delta());
    // Easing alone only creeps closer, so the last bit is jumped.
    setNormalizedPosition(glm::distance(position, targetPosition) < kSnapDistance ? targetPosition
                                                                                  : position);
}

Vec2 CameraSnapScroll::snapPosition() const {
    const Vec2 now = normalizedPosition();
    return {horizontal ? static_cast<float>(hIndex) * hPerPage() : now.x, now.y};
}

} // namespace Kavo::Pomu::App::Home::Cpnt
