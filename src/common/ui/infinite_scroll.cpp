/*
 * Shows a list of any length with a fixed set of views that are moved and refilled as the user
 * scrolls. `Init` builds the views for the first rows; after that `onUpdate` asks for more rows
 * when needed, recycles views and reports the page, in that order. `itemList` stays in row order
 * with `currentItemNo` as the row of its first view, and `itemUsingDic` maps each view to its row.
 */
#include "common/ui/infinite_scroll.h"

#include "common/ui/item_controllers.h"

using namespace Engine;

namespace Quilldeck::Scroller {

void InfiniteScroll::onCreate() {
    isLimited = object().get<Limited::ItemControllerLimited>() != nullptr;
}

void InfiniteScroll::Init(Rows lst, bool is_force, PageCallback cb) {
    // Reset even when the rest is skipped, so that an empty list can ask for rows again.
    _eventSended = false;
    if (isInited && !is_force)
        return;
    clearViews();
    onPageChange = std::move(cb);
    pageMax = lst.size();

    scrollRect = object().getInParents<Ui::ScrollView>();
    if (!scrollRect)
        return;
    scrollRect->horizontal = direction == InfiniteScrollDirection::Horizontal;
    scrollRect->vertical = direction == InfiniteScrollDirection::Vertical;
    scrollRect->content = rectTransform();
    // Endless, unless a controller bounds it.
    scrollRect->movement = Ui::ScrollView::Movement::Unrestricted;
    pinToStart(rectTransform(), rectTransform().parentRect().size()[axis()]);

    const std::vector<IInfiniteScrollSetup*> setups = controllers();
    // The controllers get the rows before any of them is asked to fill a view.
    for (IInfiniteScrollSetup* setup : setups)
        setup->SetDataList(lst);
    for (int i = 0; i < instantateItemCount; ++i) {
        SceneObject& view = ItemBase(object());
        view.setName(std::to_string(i));
        pinToStart(Ui::Box::of(view), ItemScale());
        placeView(view, i);
        itemList.emplace_back(view);
        view.setActive(true);
        for (IInfiniteScrollSetup* setup : setups)
            setup->OnUpdateItem(i, view);
    }
    for (IInfiniteScrollSetup* setup : setups)
        setup->OnPostSetupItems();
    isInited = true;
    SetScrollEnable(pageMax > 1);
}

// Refills the existing views in place: each keeps the row number that `placeView` recorded, and
// the scroll position stays, save for the case at the end.
void InfiniteScroll::UpdateAllItems(Rows lst) {
    if (!isInited)
        return;
    _eventSended = false;
    pageMax = lst.size();
    _thresholdUpdatePageNo = 0;

    const std::vector<IInfiniteScrollSetup*> setups = controllers();
    for (IInfiniteScrollSetup* setup : setups)
        setup->SetDataList(lst);
    for (const Handle<SceneObject>& view : itemList)
        for (IInfiniteScrollSetup* setup : setups)
            setup->OnUpdateItem(itemUsingDic.at(view.get()), *view);
    SetScrollEnable(pageMax > 1);
    // A scroll view that is off would never spring back to the row that is left.
    if (isLimited && pageMax <= 1)
        setAnchoredPosition(0);
}

void InfiniteScroll::SetPage(int p_no) {
    if (pageMax <= 0)
        throw std::logic_error("SetPage on an empty list");
    // Storing the page before the callback also keeps `reportPage` from announcing it a second
    // time.
    pageNo = wrapIndex(p_no, pageMax);
    setAnchoredPosition(-ItemScale() * static_cast<float>(pageNo));
    onPageChange(pageNo);
}

void InfiniteScroll::SetScrollEnable(bool flg) {
    if (auto* view = object().getInParents<Ui::ScrollView>())
        view->setEnabled(flg);
}

float InfiniteScroll::AnchoredPosition() const {
    const Vec2 position = rectTransform().anchoredPosition();
    // Flips the sign of y so that both directions share one rule: scrolling forward makes the
    // value fall. With rows of 100, page 2 lies at -200.
    return axis() == 0 ? position.x : -position.y;
}

void InfiniteScroll::setAnchoredPosition(float value) {
    rectTransform().setAnchoredPosition(axis() == 0 ? Vec2(value, 0) : Vec2(0, -value));
}

float InfiniteScroll::ItemScale() {
    // -1 means not measured yet. A sample view is built, measured and destroyed at once, so it
    // does not stay among the children.
    if (ItemBase && m_itemScale == -1) {
        rectTransform();
        SceneObject& sample = ItemBase(object());
        m_itemScale = Ui::Box::of(sample).size()[axis()];
        sample.destroyNow();
    }
    return m_itemScale;
}

void InfiniteScroll::onUpdate() {
    if (!isInited)
        return;
    askForRows();
    // A length of 0 could keep the loops in `recycleViews` from ending, and rotating needs at
    // least one view. Rows are asked for before this check, so a list without views can still
    // request them.
    if (ItemScale() <= 0 || itemList.empty())
        return;
    recycleViews();
    reportPage();
}

std::vector<IInfiniteScrollSetup*> InfiniteScroll::controllers() const {
    std::vector<IInfiniteScrollSetup*> found;
    for (const auto& component : object().components())
        if (auto* setup = dynamic_cast<IInfiniteScrollSetup*>(component.get()))
            found.push_back(setup);
    return found;
}

void InfiniteScroll::clearViews() {
    for (SceneObject* child : std::vector(object().children()))
        child->destroyNow();
    itemList.clear();
    // Keyed by the views' addresses, so it must be emptied together with them.
    itemUsingDic.clear();
    diffPreFramePosition = 0;
    currentItemNo = pageNo = _thresholdUpdatePageNo = 0;
}

/// Anchors a box by its left or top edge to that of its parent, centred across the list.
void InfiniteScroll::pinToStart(Ui::Box& box, float length) const {
    const Vec2 start = axis() == 0 ? Ui::kLeft : Ui::kTop;
    Vec2 min = box.anchorMin(), max = box.anchorMax(), size = box.sizeDelta();
    // Only the component along the list is changed; across it, the box keeps its anchors and size.
    min[axis()] = max[axis()] = start[axis()];
    size[axis()] = length;
    box.setAnchors(min, max).setPivot(start).setSizeDelta(size).setAnchoredPosition({0, 0});
}

void InfiniteScroll::placeView(SceneObject& view, int itemNo) {
    const float distance = ItemScale() * static_cast<float>(itemNo);
    Ui::Box::of(view).setAnchoredPosition(axis() == 0 ? Vec2(distance, 0) : Vec2(0, -distance));
    itemUsingDic[&view] = itemNo;
}

void InfiniteScroll::askForRows() {
    // Asks once per list length: the threshold blocks repeats until `pageMax` grows or the
    // threshold is set back to 0. With 20 rows and `_loadingTargetListNum` at -5, the request goes
    // out when row 16 becomes the first.
    if (currentItemNo > pageMax + _loadingTargetListNum && _thresholdUpdatePageNo < pageMax) {
        _thresholdUpdatePageNo = pageMax;
        onAdditionalItem(0, object());
    }
    // The condition above can't hold for an empty list, so that case has its own flag. The
    // exchange comes last so that the flag is set only when the request is really made.
    if (currentItemNo == 0 && pageMax == 0 && !std::exchange(_eventSended, true))
        onAdditionalItem(0, object());
}

void InfiniteScroll::recycleViews() {
    const float position = AnchoredPosition();
    const auto refill = [&](SceneObject& view, int itemNo) {
        // Worked out afresh, because adding up row lengths drifts in a long list.
        diffPreFramePosition = -ItemScale() * static_cast<float>(currentItemNo);
        placeView(view, itemNo);
        onUpdateItem(itemNo, view);
    };
    // With rows of 100 and five views from row 0, position -250 is below -200: the first view
    // becomes row 5 and the start moves to -100. The difference is then -150 and the loop ends,
    // leaving one spare row before the visible ones. `currentItemNo` has already changed when
    // `refill` runs, so the start is worked out from the new value.
    while (position - diffPreFramePosition < -2 * ItemScale()) {
        std::ranges::rotate(itemList, itemList.begin() + 1);
        refill(*itemList.back(), currentItemNo++ + instantateItemCount);
    }
    // Going back from there to -50 gives a difference of 50, so the last view becomes row 0 and
    // the start returns to 0.
    while (position - diffPreFramePosition > 0) {
        std::ranges::rotate(itemList, itemList.end() - 1);
        refill(*itemList.front(), --currentItemNo);
    }
}

void InfiniteScroll::reportPage() {
    if (pageMax <= 0 || !onPageChange)
        return;
    const float rows = AnchoredPosition() / ItemScale();
    // The cast cuts towards zero, so a page counts as reached after three quarters of a row: with
    // rows of 100, -180 gives -2.05 and page 2, while -170 gives -1.95 and page 1.
    const int reached = -static_cast<int>(rows + (rows > 0 ? 0.25F : -0.25F));
    const int page = isLimited ? std::clamp(reached, 0, pageMax - 1) : wrapIndex(reached, pageMax);
    if (std::exchange(pageNo, page) != page)
        onPageChange(page);
}

} // namespace Quilldeck::Scroller
