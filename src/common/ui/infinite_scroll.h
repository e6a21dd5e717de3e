#pragma once

#include "common/ui/item.h"
#include "engine/ui/scroll_view.h"

#include <deque>
#include <unordered_map>

namespace Quilldeck::Scroller {

enum class InfiniteScrollDirection { Vertical, Horizontal };

/// For a component beside an InfiniteScroll: decides what the view at an item number shows.
class IInfiniteScrollSetup {
public:
    virtual void SetDataList(Rows lst) = 0;
    virtual void OnPostSetupItems() = 0;
    virtual void OnUpdateItem(int itemCount, Engine::SceneObject& obj) = 0;

protected:
    ~IInfiniteScrollSetup() = default;
};

/// `number` brought into 0 .. count - 1.
constexpr int wrapIndex(int number, int count) {
    return (number % count + count) % count;
}

/// Shows any number of rows with a few views, moving those that leave one end to the other. Its object is the
/// content of a Ui::ScrollView above it, and also carries an item controller (item_controllers.h).
/// An item number is a place in the endless sequence of rows: 0 at the start, negative before it.
class InfiniteScroll : public Engine::Component {
public:
    using OnItemPositionChange = Engine::Signal<int, Engine::SceneObject&>;
    using OnAdditionalLoading = Engine::Signal<int, Engine::SceneObject&>;
    using PageCallback = Engine::Callback<void(int page)>;

    /// Builds the views. On a built list it does so again only with `is_force`, and then from the first row.
    void Init(Rows lst, bool is_force = false, PageCallback cb = {});
    /// Shows new rows where the list stands. Does nothing before Init.
    void UpdateAllItems(Rows lst);

    /// Needs at least one row. The views follow in the next step.
    void SetPage(int p_no);
    int GetPage() const { return pageNo; }
    int GetPageMax() const { return pageMax; }
    void SetScrollEnable(bool flg);

    Engine::Ui::Box& rectTransform() const { return Engine::Ui::Box::of(object()); }
    /// Along the list; more negative towards higher rows.
    float AnchoredPosition() const;
    void setAnchoredPosition(float value);
    /// A row's length along the list; -1 without a template.
    float ItemScale();
    /// 0 for a horizontal list, 1 for a vertical one.
    int axis() const { return direction == InfiniteScrollDirection::Horizontal ? 0 : 1; }

    void onCreate() override;
    void onUpdate() override;

    /// Builds a row view, with an Item on or under it. The length of its box is the row's, gap included; a
    /// box that fills its parent makes a page as large as the scroll view. The list anchors the views, and
    /// itself.
    Engine::Prefab ItemBase;
    int instantateItemCount = 9;
    InfiniteScrollDirection direction = InfiniteScrollDirection::Vertical;
    /// A view was moved and must show another item number.
    OnItemPositionChange onUpdateItem;
    /// More rows are wanted: the window nears the end, or there are none. Gets 0 and the list's object.
    OnAdditionalLoading onAdditionalItem;
    /// Where, counted from the number of rows, "near the end" begins.
    int _loadingTargetListNum = -10;
    /// The views, from the lowest item number up.
    std::deque<Engine::Handle<Engine::SceneObject>> itemList;
    Engine::Handle<Engine::Ui::ScrollView> scrollRect;

private:
    std::vector<IInfiniteScrollSetup*> controllers() const;
    void clearViews();
    void pinToStart(Engine::Ui::Box& box, float length) const;
    void placeView(Engine::SceneObject& view, int itemNo);
    void askForRows();
    void recycleViews();
    void reportPage();

    float diffPreFramePosition = 0;
    int currentItemNo = 0;
    bool isInited = false;
    PageCallback onPageChange;
    int pageMax = 0;
    int pageNo = 0;
    std::unordered_map<const Engine::SceneObject*, int> itemUsingDic;
    bool isLimited = false;
    int _thresholdUpdatePageNo = 0;
    bool _eventSended = false;
    float m_itemScale = -1;
};

} // namespace Quilldeck::Scroller
