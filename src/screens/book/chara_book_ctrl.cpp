/*
 * Runs the list side of the character book as a chain of states, each a routine that waits for
 * messages and then names its successor. Init loads the book and fills both scrollers; from then
 * on IdleState waits until the book is wanted, CharaBookState shows the list, and choosing a
 * creature leads to the profile state. Two more states cover the time when the goods screens are
 * in front. The states share the chosen creature's id, and a message that the next state needs as
 * well is sent on before the change.
 */
#include "screens/book/chara_book_ctrl.h"

#include "data/player/local_marks.h"
#include "data/pomu_data.h"
#include "screens/flow.h"
#include "shell/assets/icon_of.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Game::GameMsg;

// The icon table has to be fetched before the lists are made, since each slot looks up its icon
// there. The book arrives through takeBook, and the wait for loading comes before either popup is
// touched. Each popup is active just while its scroller is set up.
Routine CharaBookCtrl::Init() {
    _charaSprDic = PomuData::charaSprDic();
    MakeItemListData();
    Common::PrefabLoader::LoadBook(*_exCharaTopTran, {this, &CharaBookCtrl::takeBook});
    co_await Main::WaitLoadingAsset(false);

    _popCharaBook->object().setActive(true);
    _scrCharaBook->Init(_itemCharaBookLst, false, {this, &CharaBookCtrl::PerformCharaBookChangePage});
    _popCharaBook->object().setActive(false);
    _popCharaProfile->object().setActive(true);
    _scrCharaProfile->Init(_charaProfItemLst, false, {this, &CharaBookCtrl::PerformCharaProfileChangePage});
    _popCharaProfile->object().setActive(false);
    PerformCharaBookChangePage(0);
}

// Makes the pages of the list and the profiles from the player's current data. The list has a slot
// for each creature there is, while profiles exist just for those in _myCharaDic.
void CharaBookCtrl::MakeItemListData() {
    using Page = Dat::CharaIconsItemData;
    _myCharaDic = PomuData::MakeMyCharaInfoDic();

    _itemCharaBookLst.assign(Page::pageCount(PomuData::charaDic().size()), {});
    for (int place = 0; const auto& [id, row] : PomuData::charaDic()) {
        // Take the page before the slot, because the next line advances place. If DATA_LEN were 9,
        // the eleventh creature, at place 10, would go to page 1, slot 1.
        Page& page = _itemCharaBookLst[place / Page::DATA_LEN];
        const int slot = place++ % Page::DATA_LEN;
        page.hasDic[slot] = true;
        page.sprIcons[slot] = iconOf(_charaSprDic, id);
        // A creature not yet met keeps its icon, but its info stays at the default.
        if (const MyCharaInfo* info = _myCharaDic.find(id))
            page.infos[slot] = *info;
    }

    _charaProfNoDic = {};
    _charaProfItemLst.clear();
    for (const auto& [id, info] : _myCharaDic) {
        // The size before the push is the index that the new profile is about to get, so the map
        // and the list stay in step.
        _charaProfNoDic.set(id, static_cast<int>(_charaProfItemLst.size()));
        _charaProfItemLst.push_back(info);
    }
}

// Hands the existing lists to the scrollers again without rebuilding them; changed player data
// needs MakeItemListData first.
void CharaBookCtrl::updatePages() {
    _scrCharaBook->UpdateAllItems(_itemCharaBookLst);
    _scrCharaProfile->UpdateAllItems(_charaProfItemLst);
}

void CharaBookCtrl::deleteNewIcon(int id) {
    CharaNewIcon::DeleteNewIcon(id);
    _scrCharaBook->UpdateAllItems(_itemCharaBookLst);
}

void CharaBookCtrl::PerformCharaBookChangePage(int page) {
    // The list may still be gliding under a profile that has just been opened.
    if (NowState(STATE_INDEX_CURRENT) == &CharaBookCtrl::CharaBookState)
        _lastSelectCharaid = 0;
    _pnlPaging->Set(page, static_cast<int>(_itemCharaBookLst.size()));
}

Routine CharaBookCtrl::IdleState() {
    std::optional<GameMsg> message;
    while (!(message = takeMsg(*this, {MENU_ON_BOOK, CAMERA_ON_GOTO_CHARA_BOOK_ALBUM})))
        co_await NextFrame{};

    // takeMsg has already removed the message, so it is sent again for CharaBookState, which reads
    // the creature's id from it. That state does the same for the profile.
    if (message->id == CAMERA_ON_GOTO_CHARA_BOOK_ALBUM)
        MsgSend(*message);
    // Who is in the dome may have changed since the book was last open.
    refresh();
    StateChange(&CharaBookCtrl::CharaBookState);
}

Routine CharaBookCtrl::CharaBookState() {
    _pnlPaging->object().setActive(true);
    if (!_popCharaBook->isOpen())
        co_await _popCharaBook->OpenEnum();

    // The frame wait is the loop's step, so each continue passes through it as well and the loop
    // cannot spin within one frame.
    for (;; co_await NextFrame{}) {
        const auto message =
            takeMsg(*this, {CHARA_BOOK_ON_OPEN_PANEL, CAMERA_ON_GOTO_CHARA_BOOK_ALBUM, CHARA_BOOK_ON_HOME});
        if (!message)
            continue;
        if (message->id == CHARA_BOOK_ON_HOME) {
            // The closing is not awaited: the state goes idle at once, and the paging bar is
            // hidden by the callback.
            _popCharaBook->Close({this, [this] { _pnlPaging->object().setActive(false); }});
            _sceneLogic->MsgSend(ON_CTRL_BACK, this);
            co_return StateChange(&CharaBookCtrl::IdleState);
        }
        // Both remaining messages must carry the id as their first extra. An id without a profile
        // is dropped, and the list stays open.
        if (const int id = message->ExInfos[0].as<int>(); _myCharaDic.contains(id)) {
            _lastSelectCharaid = id;
            if (message->id == CAMERA_ON_GOTO_CHARA_BOOK_ALBUM)
                MsgSend(*message);
            Main::OpenLightLoading();
            co_return StateChange(&CharaBookCtrl::CharaProfilePopupState);
        }
    }
}

Routine CharaBookCtrl::WaitingState() {
    _chargeHeaderTran->setActive(true);
    _pnlPaging->object().setActive(false);
    _camSwitchCpn->object().setActive(false);

    std::optional<GameMsg> message;
    while (!(message =
                 takeMsg(*this, {GOODS_SELECT_ON_CHARA_BOOK_POPUP_CLOSE, GOODS_SELECT_ON_GOTO_CHARA_DESC})))
        co_await NextFrame{};
    // Going straight to the profile leaves the popups as they are; a plain close puts them away
    // first.
    StateChange(message->id == GOODS_SELECT_ON_GOTO_CHARA_DESC ? &CharaBookCtrl::CharaProfilePopupState
                                                               : &CharaBookCtrl::ClosingPopupAndWaitingState);
}

Routine CharaBookCtrl::ClosingPopupAndWaitingState() {
    _popCharaBook->Close();
    co_await CloseCharaPopupEnum();
    // With both popups closed, the request for a profile is the one message that leads out of this
    // state.
    co_await waitForMsg(this, GOODS_SELECT_ON_GOTO_CHARA_DESC);
    StateChange(&CharaBookCtrl::CharaProfilePopupState);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
