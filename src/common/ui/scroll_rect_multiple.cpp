/*
 * Decides for each drag whether this scroll view or the outer one receives it. A drag has no
 * direction when it begins, so its start is held back; the first onDrag compares the travel along
 * both axes, hands the start to the chosen view, and the rest of the drag follows. A view that
 * scrolls both ways skips this and keeps every drag.
 */
#include "common/ui/scroll_rect_multiple.h"

#include "common/ui/scroll_rect_sticker.h"

using namespace Engine;

namespace Kavo::Common::UI {

void ScrollRectMultiple::onCreate() {
    ScrollView::onCreate();
    _scrRect = _relayTarget->require<ScrollView>();
    _scrRectStk = _relayTarget->get<ScrollRectSticker>();
}

void ScrollRectMultiple::onBeginDrag(const Ui::PointerEvent& event) {
    _isThrow = false;
    if (horizontal && vertical)
        ScrollView::onBeginDrag(event);
    else
        _poolEv = event;
}

void ScrollRectMultiple::chooseReceiver(const Ui::PointerEvent& start, Vec2 position) {
    const Vec2 travel = glm::abs(position - start.pressPosition);
    // Travel of (3, 10) counts as vertical, so a horizontal view gives the drag away. A tie counts
    // as vertical too.
    _isThrow = travel.x <= travel.y ? horizontal : vertical;
    if (!_isThrow) {
        ScrollView::onBeginDrag(start);
        return;
    }
    _scrRect->onBeginDrag(start);
    if (_scrRectStk)
        _scrRectStk->onBeginDrag(start);
}

void ScrollRectMultiple::onDrag(const Ui::PointerEvent& event) {
    if (const auto start = std::exchange(_poolEv, std::nullopt))
        chooseReceiver(*start, event.position);
    if (!_isThrow)
        ScrollView::onDrag(event);
    else if (_scrRect->enabled())
        _scrRect->onDrag(event);
}

void ScrollRectMultiple::onEndDrag(const Ui::PointerEvent& event) {
    if (!_isThrow) {
        ScrollView::onEndDrag(event);
        return;
    }
    if (_scrRect->enabled())
        _scrRect->onEndDrag(event);
    if (_scrRectStk && _scrRectStk->enabled())
        _scrRectStk->onEndDrag(event);
}

// The choice made for the latest drag stays in force after its end, so the wheel goes to the same
// view.
void ScrollRectMultiple::onScroll(const Ui::PointerEvent& event) {
    if (!_isThrow)
        ScrollView::onScroll(event);
    else if (_scrRect->enabled())
        _scrRect->onScroll(event);
}

} // namespace Kavo::Common::UI
