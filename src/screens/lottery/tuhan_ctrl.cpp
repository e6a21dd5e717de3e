/*
 * Runs the lottery popup as a chain of states: idle until called, then a loop that turns presses
 * into a draw, a trip to the goods list or a close. Prices and lineup ids are two lists of one
 * lineup, and the pressed button's number indexes both. Closing the popup and restoring the main
 * music happen together in handOver. A draw that succeeds leaves by a scene change instead, and a
 * shortage of gold comes back to the loop.
 */
#include "screens/lottery/tuhan_ctrl.h"

#include "common/components/main_audio.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/core/text.h"
#include "screens/flow.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Components::MainAudio, Kavo::Common::Game::GameMsg;

namespace {

std::vector<int> lineup(const char* list) {
    return Kavo::Common::Utils::ExtensionDictionary::GetIntList(PomuData::gachaLineup(), list);
}

} // namespace

void TuhanCtrl::onStart() {
    StateChange(STATE_INDEX_CURRENT, &TuhanCtrl::IdleState);
}

Routine TuhanCtrl::IdleState() {
    co_await waitForMsg(this, MENU_ON_GACHA);
    StateChange(&TuhanCtrl::GachaState);
}

Routine TuhanCtrl::GachaState() {
    PomuData::setIsGachaRetry(false);
    // Without a price there is nothing to show or sell, and front() below needs at least one
    // entry.
    if (lineup("prices").empty()) {
        co_await Main::AlertPopupYes(MessageCode::NETWORK_ERROR_SERVER);
        co_return co_await handOver(_sceneLogic, {ON_CTRL_BACK, this});
    }
    _txtPriceNum->setText(withThousands(lineup("prices").front()));
    _txtCandyNum->setText(_txtPriceNum->text());
    MainAudio::GetInstance().Play(Const::TUHAN_BGM_NO1, true);
    // After NotEnoughGoldState the popup is still up, so it is opened only when it is not.
    if (!_popTuhan->isOpen())
        co_await _popTuhan->OpenEnum();

    while (true) {
        SkipMsg(); // The second half of a double tap.
        std::optional<GameMsg> msg;
        while (!(msg = takeMsg(*this, {GACHA_ON_CLICK, GACHA_ON_GOODS_LIST, GACHA_ON_CLOSE})))
            co_await NextFrame{};

        if (msg->id == GACHA_ON_CLOSE)
            co_return co_await handOver(_sceneLogic, {ON_CTRL_BACK, this});
        if (msg->id == GACHA_ON_GOODS_LIST)
            co_return StateChange(&TuhanCtrl::ShowWebViewState);

        const int entry = senderNo(*msg);
        // A price equal to the balance passes: 300 gold is enough for a draw at 300, not for one
        // at 301.
        if (lineup("prices").at(entry) > PomuData::gold())
            co_return StateChange(&TuhanCtrl::NotEnoughGoldState);
        const Reply<int> answer;
        co_await ask(_popTuhanAlert, answer);
        if (answer.is(Popup::BTN_YES))
            co_return co_await buy(entry);
    }
}

Routine TuhanCtrl::buy(int entry) {
    // The price checked for this entry belongs to the id at the same index, so both lists must
    // keep one order.
    co_await withLightLoading(PomuData::CallGachaBuyApi(lineup("lineup_ids").at(entry)));
    if (PomuData::isApiError)
        co_return co_await handOver(_sceneLogic, {ON_CTRL_BACK, this});
    PomuData::setIsAdGacha(false); // A long pause may have cut the treasure box's result scene short.
    MainAudio::GetInstance().Play(Const::TUHAN_BGM_NO2, true);
    changeScene(Const::ASSET_BUNDLE_GOODS_TUHAN, Const::SCENE_GOODS_TUHAN);
}

Routine TuhanCtrl::NotEnoughGoldState() {
    const Reply<int> answer;
    co_await ask(_popNotEnoughCandy, answer);
    if (answer.is(Popup::BTN_YES))
        _sceneLogic->MsgSendGlobal(HOME_ON_CHARGE_CANDY, this);
    StateChange(&TuhanCtrl::GachaState);
}

Routine TuhanCtrl::ShowWebViewState() {
    co_await handOver(_webViewCtrl, {WEBVIEW_ON_OPEN, this, {Const::PAGE_LIST}});
}

Routine TuhanCtrl::handOver(Handle<GameEntity> next, GameMsg msg) {
    MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
    // Awaited before the message goes out, so that `next` does not start over a closing popup.
    co_await _popTuhan->CloseEnum();
    next->MsgSend(msg);
    StateChange(STATE_INDEX_CURRENT, &TuhanCtrl::IdleState);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
