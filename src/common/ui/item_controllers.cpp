/*
 * Connects an InfiniteScroll to its row records. SetDataList stores the rows and their count,
 * OnPostSetupItems subscribes to the list's onUpdateItem, and from then on each item number that
 * arrives with a view becomes a row index, wrapped or taken as it is. The view then has its Item
 * filled from that row, or is hidden when no such row exists.
 */
#include "common/ui/item_controllers.h"

using namespace Engine;

namespace Quilldeck::Scroller {

void ItemController::SetDataList(Rows lst) {
    _dataLst = std::move(lst);
    _max = _dataLst.size();
}

void ItemController::OnPostSetupItems() {
    // Setup may run again, and a second connection would fill each view twice.
    if (!std::exchange(_listening, true))
        infiniteScroll().onUpdateItem.connect(this, &ItemController::OnUpdateItem);
}

void ItemController::show(int index, SceneObject& view) const {
    // Shared records may have become fewer since they were counted.
    view.setActive(index >= 0 && index < std::min(_max, _dataLst.size()));
    if (auto* item = view.activeSelf() ? view.getInChildren<Common::Item>() : nullptr)
        item->UpdateItem(index, _dataLst.at(index));
}

void Common::ItemControllerNormal::OnUpdateItem(int itemCount, SceneObject& obj) {
    // wrapIndex divides by the count, so zero must not reach it. With 5 rows, item number -1 shows
    // row 4.
    if (_max > 0)
        show(wrapIndex(itemCount, _max), obj);
}

namespace Limited {

void ItemControllerLimited::SetDataList(Rows lst) {
    ItemController::SetDataList(std::move(lst));
    setDelta();
}

void ItemControllerLimited::OnPostSetupItems() {
    ItemController::OnPostSetupItems();
    infiniteScroll().scrollRect->movement = Ui::ScrollView::Movement::Elastic;
}

void ItemControllerLimited::OnUpdateItem(int itemCount, SceneObject& obj) {
    show(itemCount, obj);
}

void ItemControllerLimited::setDelta() {
    InfiniteScroll& list = infiniteScroll();
    Vec2 size = list.rectTransform().sizeDelta();
    // 20 rows of length 100 give a content length of 2000; the size across the list stays.
    size[list.axis()] = list.ItemScale() * static_cast<float>(_max);
    list.rectTransform().setSizeDelta(size);
}

} // namespace Limited
} // namespace Quilldeck::Scroller
