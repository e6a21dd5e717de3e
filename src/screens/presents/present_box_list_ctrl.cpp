/*
 * Runs the present box: PresentState fetches and shows the list, and a press leads to a notice or
 * to ReceiveState, both of which return to PresentState. Rows are known by their index in
 * _presentLst, the same list the panel was opened with, so that list must not change while old
 * presses are queued. The order to receive travels as a message the controller sends to itself
 * just before the state changes.
 */
#include "screens/presents/present_box_list_ctrl.h"

#include "data/const.h"
#include "data/pomu_data.h"
#include "screens/flow.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;
using Kavo::Common::Game::GameMsg;

namespace {

// Goes to the receive call in place of a present's id.
constexpr int kAllPresents = -1;
constexpr int kAllReceived = 501001;

// The count is widened to 64 bits before the sum, so a large present cannot wrap round. Reaching
// the cap is allowed: 99999990 candy plus 9 passes, plus 10 is refused. Other assets have no cap
// here.
bool exceedsCap(const PresentListItemData& present) {
    const std::int64_t count = present.assetCount;
    switch (present.assetId) {
    case Const::ASSET_CANDY: return PomuData::gold() + count > PresentBoxListCtrl::MAX_GOLD;
    case Const::ASSET_JEWEL: return PomuData::gem() + count > PresentBoxListCtrl::MAX_JEWEL;
    default: return false;
    }
}

} // namespace

Routine PresentBoxListCtrl::Init() {
    _pnlPresent->Setup();
    co_await NextFrame{};
}

Routine PresentBoxListCtrl::IdleState() {
    while (!takeMsg(*this, {MENU_ON_PRESENT, HOME_ON_PRESENT}))
        co_await NextFrame{};
    StateChange(&PresentBoxListCtrl::PresentState);
}

Routine PresentBoxListCtrl::PresentState() {
    // On opening, an earlier failure is put to the test, or it would keep the box shut without a word.
    const bool isOpening = !_pnlPresent->object().activeSelf();
    if (PomuData::newPresentBoxFlag() || (isOpening && Main::isApiError())) {
        co_await withLightLoading(PomuData::CallPresentBoxesDataList());
        // The flag is cleared only on success, so a failed fetch is tried again the next time this
        // state runs.
        if (!PomuData::isApiError)
            PomuData::setNewPresentBoxFlag(false);
    }
    if (Main::isApiError())
        co_return co_await close();

    _presentLst = PomuData::presentBoxDataList();
    _pnlNothingPresent->setActive(_presentLst.empty());
    _btnGetAll->setInteractable(!_presentLst.empty());
    co_await _pnlPresent->OpenEnum(_presentLst);
    while (true) {
        const auto msg = takeMsg(*this, {PRESENT_ON_GET, PRESENT_ON_GET_ALL, PRESENT_ON_CLOSE});
        if (msg && msg->id == PRESENT_ON_CLOSE)
            break;
        if (msg && beginReceiving(*msg))
            co_return;
        co_await NextFrame{};
    }
    co_await close();
}

bool PresentBoxListCtrl::beginReceiving(const GameMsg& press) {
    if (press.id == PRESENT_ON_GET_ALL) {
        // Receiving everything skips exceedsCap, which is asked for single presents only.
        MsgSend(PRESENT_ON_RECEIVE_ALL, this);
        StateChange(&PresentBoxListCtrl::ReceiveState);
        return true;
    }
    const int row = senderNo(press);
    // The list may be shorter than the one the button was made for; the caller then keeps waiting.
    if (row < 0 || row >= std::ssize(_presentLst))
        return false;
    if (exceedsCap(_presentLst[row])) {
        StateChange(&PresentBoxListCtrl::NoticeState);
    } else {
        MsgSend(PRESENT_ON_RECEIVE, this, {_presentLst[row].id});
        StateChange(&PresentBoxListCtrl::ReceiveState);
    }
    return true;
}

Routine PresentBoxListCtrl::NoticeState() {
    co_await _pnlToast->ShowEnum(NOTICE_MESSAGE);
    StateChange(&PresentBoxListCtrl::PresentState);
}

Routine PresentBoxListCtrl::ReceiveState() {
    // beginReceiving queued the order right before this state, so value() has one to take; without
    // it, it would throw.
    const GameMsg order = takeMsg(*this, {PRESENT_ON_RECEIVE, PRESENT_ON_RECEIVE_ALL}).value();
    const bool isAll = order.id == PRESENT_ON_RECEIVE_ALL;
    co_await withLightLoading(
        PomuData::CallReceivePresentBox(isAll ? kAllPresents : order.ExInfos[0].as<int>()));
    // Not awaited, so that the row goes at once and the next present can be taken.
    if (!PomuData::isApiError)
        _pnlToast->Show(isAll ? PomuData::messageText(kAllReceived) : RECEIVE_MESSAGE);
    SkipMsg(); // What was pressed meanwhile points into rows that are about to change.
    StateChange(&PresentBoxListCtrl::PresentState);
}

Routine PresentBoxListCtrl::close() {
    // The scene logic is told only once the panel has closed.
    co_await _pnlPresent->CloseEnum();
    _sceneLogic->MsgSend(ON_CTRL_BACK, this);
    StateChange(STATE_INDEX_CURRENT, &PresentBoxListCtrl::IdleState);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
