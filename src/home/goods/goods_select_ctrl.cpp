/*
 * Leads the player through the goods list, an item's details and putting the item away, as states
 * that replace one another in the current slot, while LateState runs beside them. IdleState takes
 * the entry message and refreshes the pages, and the states after it pass the chosen item along in
 * _lastSelectPropId. _isFromCharaProf remembers whether the way back leads to the book or to the
 * list. The pages are shared with the scroller and are refilled in place after each successful
 * server call. Init has to come before any of this, since it creates them.
 */
#include "home/goods/goods_select_ctrl.h"

#include "common/utils/extension_transform.h"
#include "data/player/local_marks.h"
#include "data/pomu_data.h"
#include "home/home.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "screens/flow.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Common::Ctrl::TutorialCtrl;
using Kavo::Common::Utils::ExtensionDictionary, Kavo::Common::Utils::ExtensionTransform;

void GoodsSelectCtrl::onStart() {
    StateChange(STATE_INDEX_CURRENT, &GoodsSelectCtrl::IdleState);
    StateChange(STATE_INDEX_LATE, &GoodsSelectCtrl::LateState);
}

Routine GoodsSelectCtrl::Init() {
    _goodsSprDic = PomuData::propSprDic();
    _itemGoodsSelectLst = std::make_shared<Pages>();
    MakeGoodsSelectItemList(*_itemGoodsSelectLst);
    co_await Main::WaitLoadingAsset(false);

    // The list can be set up only while it is active.
    _popGoodsSelect->object().setActive(true);
    _scrGoods->Init(_itemGoodsSelectLst, false, {this, &GoodsSelectCtrl::PerformGoodsSelectChangePage});
    PerformGoodsSelectChangePage(0);
    _popGoodsSelect->object().setActive(false);
}

Routine GoodsSelectCtrl::IdleState() {
    _isFromCharaProf = false;
    std::optional<GameMsg> msg;
    while (!(msg = takeMsg(
                 *this, {MENU_ON_GOODS, GOODS_SELECT_ON_FROM_GACHA_RESULT, CHARA_BOOK_ON_GOTO_GOODS_DESC})))
        co_await NextFrame{};

    // The dome is zoomed out before any of the three ways in.
    _sceneLogic->PerformZoom(0);
    refreshPages(); // A change of dome may have put goods away since.
    if (msg->id == MENU_ON_GOODS) {
        StateChange(&GoodsSelectCtrl::GoodsSelectState);
    } else if (msg->id == GOODS_SELECT_ON_FROM_GACHA_RESULT) {
        // Only the first item of the result is offered for placing, and the list and details are
        // passed over.
        _lastSelectPropId = ExtensionDictionary::GetIntList(PomuData::gachaResult(), "asset_id").at(0);
        StateChange(&GoodsSelectCtrl::GoodsPositionState);
    } else {
        _lastSelectPropId = msg->ExInfos[0].as<int>();
        _isFromCharaProf = true;
        StateChange(&GoodsSelectCtrl::GoodsInfoPopupState);
    }
}

Routine GoodsSelectCtrl::GoodsSelectState() {
    SkipMsg(); // What was tapped while the last screen was busy.
    _scrGoods->SetScrollEnable(!PomuData::isTutorial());
    co_await _popGoodsSelect->OpenEnum();

    std::optional<GameMsg> msg;
    while (!(msg = takeMsg(*this, {GOODS_SELECT_ON_HOME, GOODS_SELECT_ON_BACK, GOODS_SELECT_ON_PANEL})))
        co_await NextFrame{};

    // The new-item mark is deleted only here, on a tap; paging past an item leaves it.
    if (msg->id == GOODS_SELECT_ON_PANEL) {
        _lastSelectPropId = msg->ExInfos[0].as<int>();
        GoodsNewIcon::DeleteNewIcon(_lastSelectPropId);
        StateChange(&GoodsSelectCtrl::GoodsInfoPopupState);
    } else {
        _popGoodsSelect->Close();
        handBack(ON_CTRL_BACK);
    }
}

Routine GoodsSelectCtrl::GoodsInfoPopupState() {
    co_await _popGoodsSelect->CloseEnum();
    // The answer is kept because one message stands for both buttons: it leads to putting away if
    // the item was shown as placed, else to the choice of a position.
    const bool isPlaced = PerformMyPropInfo(_lastSelectPropId);
    co_await NextFrame{};
    TutorialCtrl::tell(*this, TUTORIAL_GOODS_NEXT);

    std::optional<GameMsg> msg;
    while (!(msg = takeMsg(*this, {GOODS_SELECT_ON_SETTING_OPEN, GOODS_SELECT_ON_SETTING_CLOSE})))
        co_await NextFrame{};

    if (msg->id == GOODS_SELECT_ON_SETTING_OPEN)
        StateChange(isPlaced ? &GoodsSelectCtrl::GoodsPutAwayState : &GoodsSelectCtrl::GoodsPositionState);
    else
        goBack();
}

Routine GoodsSelectCtrl::GoodsPutAwayState() {
    // A failed call shows no toast, but the dome is still reloaded and the player still goes back.
    co_await PerformGoodsPutAway();
    co_await SetupGoodsOperationAfter();
    goBack();
}

Routine GoodsSelectCtrl::PerformGoodsPutAway() {
    return setGoods(-1, kPutAway, {});
}

Routine GoodsSelectCtrl::setGoods(int position, std::string toast, Callback<void(bool)> succeeded) {
    co_await PomuData::CallSetGoodsApi(_lastSelectPropId, position);
    const bool isDone = !PomuData::isApiError;
    // Reported before the toast, and on failure too, so the caller has an answer in either case.
    // The pages are rebuilt only on success.
    succeeded(isDone);
    if (!isDone)
        co_return;
    refreshPages();
    co_await Main::WaitLoadingAsset(false);
    co_await _tostCpn->ShowEnum(std::move(toast));
}

void GoodsSelectCtrl::refreshPages() {
    MakeGoodsSelectItemList(*_itemGoodsSelectLst);
    _scrGoods->UpdateAllItems(_itemGoodsSelectLst);
}

void GoodsSelectCtrl::MakeGoodsSelectItemList(Pages& lst) {
    constexpr int kSlots = Dat::GoodsIconsItemData::DATA_LEN;
    _myPropDic = PomuData::MakeMyPropInfoDic();
    // The page count is fixed by the first fill. Later calls write into the same pages, and at()
    // throws if the goods have outgrown them.
    if (lst.empty())
        lst.resize(Dat::GoodsIconsItemData::pageCount(PomuData::propDic().size()));
    for (int k = 0; const auto& [id, row] : PomuData::propDic()) {
        // Goods keep their place in propDic's order, owned or not. If a page held 6 slots, k = 7
        // would be page 1, slot 1.
        lst.at(k / kSlots).sprIcons[k % kSlots] = iconOf(id);
        if (const MyPropInfo* info = _myPropDic.find(id))
            lst.at(k / kSlots).infos[k % kSlots] = *info;
        ++k;
    }
}

void GoodsSelectCtrl::PerformGoodsSelectChangePage(int page) {
    // A page that comes to rest just after a tap must not take the tapped item away.
    if (NowState(STATE_INDEX_CURRENT) == &GoodsSelectCtrl::GoodsSelectState)
        _lastSelectPropId = 0;
    // Init calls this for page 0 before the list is on show, and then only the page display is
    // set.
    _pnlPaging->Set(page, static_cast<int>(_itemGoodsSelectLst->size()));
}

bool GoodsSelectCtrl::PerformMyPropInfo(int prop_id) {
    const PropMst::Param& row = PomuData::propDic().at(prop_id);
    // The item must be one the player owns, or at() throws. The reference mustn't outlive this
    // call, because refreshPages replaces the whole map.
    const MyPropInfo& mine = _myPropDic.at(prop_id);
    const PropExpInfo progress = PomuData::GetPropExpInfo(mine.exp);
    _txtGoodsName->setText(row.name);
    _txtGoodsDesc->setText(row.description);
    _txtGoodsLvl->setText(std::to_string(progress.level));
    ExtensionTransform::SetLocalScaleX(_imgGoodsLvlBar->transform(), progress.exp_percent);
    _imgGoodsIcon->sprite = iconOf(prop_id);
    _imgItemBackground->sprite = groundOf(prop_id);
    _imgGreatIcon->setEnabled(mine.isDeluxed);
    _textGreat->setEnabled(mine.isDeluxed);

    // A tutorial that was broken off just after the placing leads through it again.
    const bool isPlaced = mine.selectedPos >= 0 && !PomuData::isTutorial();
    // Exactly one of the two buttons can be pressed. During the tutorial that is the placing one,
    // even for an item that already stands in the dome.
    _btnGoodsSet->setInteractable(!isPlaced);
    _btnGoodsPutAway->setInteractable(isPlaced);
    _popGoodsSelectDetail->Open();
    return isPlaced;
}

void GoodsSelectCtrl::goBack() {
    // Closes the details even when the player comes from the choice of a position, where they are
    // closed already.
    _popGoodsSelectDetail->Close();
    if (_isFromCharaProf)
        handBack(GOODS_SELECT_ON_GOTO_CHARA_DESC);
    else
        StateChange(&GoodsSelectCtrl::GoodsSelectState);
}

void GoodsSelectCtrl::handBack(int message) {
    _sceneLogic->MsgSend(message, this);
    StateChange(&GoodsSelectCtrl::IdleState);
}

SpritePtr GoodsSelectCtrl::iconOf(int propId) const {
    // Null if there is no table of sprites, so callers may get an empty icon.
    return _goodsSprDic ? ExtensionDictionary::GetValue(*_goodsSprDic, propId) : nullptr;
}

SpritePtr GoodsSelectCtrl::groundOf(int propId) const {
    return _myPropDic.at(propId).isDeluxed ? _imgGreatItemBackgroundSprite : _imgItemBackgroundSprite;
}

} // namespace Kavo::Pomu::App::Home::Ctrl
