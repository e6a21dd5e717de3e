/*
 * Eases a list onto a row when no drag holds it. While the view is disabled, or for a few frames
 * after enabling, the target just follows the list; during a drag it stands still, and afterwards
 * chooseTarget picks a new one once. Row n rests at minus n row lengths, and turn sets such a
 * target directly.
 */
#include "common/ui/scroll_rect_sticker.h"

#include "common/ui/item_controllers.h"
#include "engine/core/time.h"

using namespace Engine;
using namespace Quilldeck::Scroller;

namespace Kavo::Common::UI {

InfiniteScroll& ScrollRectSticker::infinityScroll() {
    if (!_infinityScroll)
        _infinityScroll = object().getInChildren<InfiniteScroll>();
    return *_infinityScroll;
}

float ScrollRectSticker::vel() {
    return infinityScroll().axis() == 0 ? _scrRect->velocity.x : -_scrRect->velocity.y;
}

void ScrollRectSticker::turn(int rows) {
    const float row = infinityScroll().ItemScale();
    // With a row length of 100 and a target of -200, turning by 1 gives 1 + 2 = 3, so the list
    // heads for -300.
    int target = rows - static_cast<int>(std::lround(_nextPos / row));
    if (_isLimited)
        target = std::max(0, std::min(target, infinityScroll().GetPageMax() - 1));
    _nextPos = -row * static_cast<float>(target);
    _isDrag = false;
    // Marks the target as chosen; otherwise onLateUpdate would replace it through chooseTarget.
    _isReset = true;
    _waitCnt = 0;
}

void ScrollRectSticker::onCreate() {
    _scrRect = object().require<Ui::ScrollView>();
    _isLimited = object().getInChildren<Limited::ItemControllerLimited>() != nullptr;
}

void ScrollRectSticker::onLateUpdate() {
    if (!_scrRect->enabled()) {
        _nextPos = anchoredPos();
    } else if (_waitCnt > 0) {
        _nextPos = anchoredPos();
        --_waitCnt;
    } else if (_isDrag) {
        _isReset = false;
    } else {
        if (!std::exchange(_isReset, true))
            chooseTarget();
        _scrRect->velocity *= 0.9F;
        // At a speed of 10, a frame of 0.02 seconds covers a fifth of the remaining way.
        setAnchoredPos(lerp(anchoredPos(), _nextPos, _lerpSpeed * Time::delta()));
    }
}

void ScrollRectSticker::chooseTarget() {
    const float row = infinityScroll().ItemScale();
    const float position = anchoredPos();
    const float outwards = position > 0 ? row : -row;
    const float offset = std::fmod(position, row);
    const float near = position - offset;
    const bool over = std::abs(offset) >= row * _trigRatio;

    // _nextPos still holds the last resting place, which tells the direction of the drag. With
    // rows of 100 and a rest at -200, a drag to -210 passes the 5 percent mark and goes on to
    // -300, while one to -204 returns to -200.
    const bool towardsLowerRows = _nextPos < position;
    const bool goesFar = (over == (position >= 0)) == towardsLowerRows;
    const float target = goesFar ? near + outwards : near;
    const float last = outwards * static_cast<float>(infinityScroll().GetPageMax() - 1);
    // In a limited list a target beyond the end, with a slack of 1, is refused and the old one
    // stays.
    if (!_isLimited || (towardsLowerRows ? target <= 1 : target >= last - 1))
        _nextPos = target;
}

} // namespace Kavo::Common::UI
