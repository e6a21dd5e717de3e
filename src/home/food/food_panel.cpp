/*
 * Fills the feeding panel and the rows of its log. Setup draws the bowl's state and Open hands the
 * rows to the scroller, which shows them through FoodLogItemCpn views. A view can be given a new
 * row at any time, so its icon is tracked by URL and loaded again only when needed.
 */
#include "home/food/food_panel.h"

#include "engine/core/text.h"
#include "shell/pomu_utils.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Common::Cpnt {

using namespace Engine;

namespace {

constexpr int kFull = 100;
constexpr int kMostShown = 999;

int levelOf(const FoodMst::Param& food, int amount) {
    if (amount == food.amountZero)
        return 0;
    return amount <= food.amountSmall ? 1 : amount <= food.amountRegular ? 2 : 3;
}

} // namespace

void FoodLogPanelCpn::Setup(const FoodMst::Param& food, int amount) {
    // The sprites lie in blocks of kLevels per colour: level 2 of colour 3 is sprite 2 + 4 * 3 =
    // 14.
    _foodIcons->sprite = _foodSprite.at(levelOf(food, amount) + kLevels * food.colorNo);
    // Text and gauge are capped apart: 5 reads "05", 150 reads "150" with a full gauge, and 1200
    // reads "999".
    _txtPercent->setText(fmt::format("{:02}", std::min(amount, kMostShown)));
    _gaugeTran->transform().setLocalScale({clamp01(static_cast<float>(amount) / kFull), 1, 1});
}

Routine FoodLogPanelCpn::Open(std::vector<FoodLogItemData> rows, bool can_charge) {
    _btnCharge->setInteractable(can_charge);
    _emptyNote->setActive(rows.empty());
    co_await _popupCpn->OpenEnum();
    _scrFoodLog->Init(std::move(rows));
}

void FoodLogItemCpn::UpdateItem(int count, const std::any& item_data) {
    const auto& row = std::any_cast<const FoodLogItemData&>(item_data);
    _txtName->setText(row.name);
    _txtTime->setText(row.timeStr);
    object().getInChildren<BtnTrigCpn>()->no = count;
    for (int color = 0; const Handle<SceneObject>& frame : _foodTypeFrames)
        frame->setActive(color++ == row.colorNo);
    _iconUrl = row.iconUrl;
    showIcon();
}

void FoodLogItemCpn::showIcon() {
    // A view that isn't running keeps its URL, and onEnable calls here again later.
    if (!running() || (_iconUrl == _lastIconUrl && !_iconUrl.empty()))
        return;
    stopAllRoutines(); // The icon of the row that this view showed before may still be on its way.
    _lastIconUrl.clear();
    _imgIcon->color.a = 0;
    if (!_iconUrl.empty())
        start(loadIcon());
}

Routine FoodLogItemCpn::loadIcon() {
    co_await PomuUtils::LoadImg(_iconUrl, _imgIcon);
    // Full opacity is the sign that the icon arrived. After anything less the URL stays
    // unrecorded, so the next showIcon tries again.
    if (_imgIcon->color.a >= 1)
        _lastIconUrl = _iconUrl;
}

} // namespace Kavo::Pomu::App::Common::Cpnt
