#pragma once

#include "common/ui/infinite_scroll.h"

namespace Kavo::Common::UI {

/// Beside a Ui::ScrollView that holds an InfiniteScroll: after every drag, brings the list to rest on a row.
class ScrollRectSticker : public Engine::Component,
                          public Engine::Ui::DragListener,
                          public Engine::Ui::WheelListener {
public:
    /// Frames after enabling in which it leaves the list alone.
    static constexpr int WAIT_DEFAULT = 5;

    /// Also true until the first drag has ended.
    bool isDrag() const { return _isDrag; }
    Quilldeck::Scroller::InfiniteScroll& infinityScroll();
    /// Along the list; more negative towards higher rows.
    float anchoredPos() { return infinityScroll().AnchoredPosition(); }
    void setAnchoredPos(float value) { infinityScroll().setAnchoredPosition(value); }
    float vel();
    /// Heads for the row that many after the one that it is heading for, so that quick turns add up.
    void turn(int rows);

    void onBeginDrag(const Engine::Ui::PointerEvent& /*event*/) override { _isDrag = true; }
    void onEndDrag(const Engine::Ui::PointerEvent& /*event*/) override { _isDrag = false; }
    /// A turn of the wheel counts as a whole drag.
    void onScroll(const Engine::Ui::PointerEvent& /*event*/) override { _isDrag = _isReset = false; }

    void onCreate() override;
    void onEnable() override { _waitCnt = WAIT_DEFAULT; }
    void onDisable() override { _waitCnt = WAIT_DEFAULT; }
    void onLateUpdate() override;

    /// The share of a row that decides which way it snaps.
    float _trigRatio = 0.05F;
    /// Each frame covers this, times its length in seconds, of the way that is left.
    float _lerpSpeed = 10;

private:
    void chooseTarget();

    Engine::Handle<Engine::Ui::ScrollView> _scrRect;
    Engine::Handle<Quilldeck::Scroller::InfiniteScroll> _infinityScroll;
    /// This rest's target has been chosen.
    bool _isReset = false;
    float _nextPos = 0;
    bool _isLimited = false;
    int _waitCnt = WAIT_DEFAULT;
    bool _isDrag = true;
};

} // namespace Kavo::Common::UI
