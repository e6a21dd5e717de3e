/*
 * Sells candy packs for jewels and pays out candy for reward videos. ChargeCandyState is the hub:
 * it opens the list, polls for presses and handles a purchase within itself, while a video takes
 * it through showAdState and, if something was paid, GetCandyState, before it starts again. A
 * purchase or a close ends in IdleState. The amount a video paid passes between the states in
 * diffGold.
 */
#include "screens/shops/candy_shop.h"

#include "common/components/main_audio.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "screens/flow.h"
#include "screens/treasure/video_exchange.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::UI::UiPopupCpn;

Routine ChargeCandyAndJuwelCtrl::Init() {
    _pnlChargeCandy->Setup();
    co_return;
}

Routine ChargeCandyAndJuwelCtrl::IdleState() {
    // The message is taken before the tutorial is checked, so a request made during the tutorial
    // is dropped, not kept for later.
    while (!take(*this, {HOME_ON_CHARGE_CANDY}) || PomuData::isTutorial())
        co_await NextFrame{};
    StateChange(&ChargeCandyAndJuwelCtrl::ChargeCandyState);
}

Routine ChargeCandyAndJuwelCtrl::ChargeCandyState() {
    const std::vector<ChargeCandyListItemData> packs = PomuData::candyItemDataList();
    offerVideo();
    co_await _pnlChargeCandy->OpenEnum(packs);
    SkipMsg();

    for (;; co_await NextFrame{}) {
        // Asked again each frame, since a video may finish loading while the list is open.
        offerVideo();
        const auto msg = takeMsg(*this, {CHARGE_CANDY_ON_CLICK, CHARGE_CANDY_ON_AD, CHARGE_CANDY_ON_CLOSE});
        if (!msg)
            continue;
        if (msg->id == CHARGE_CANDY_ON_CLOSE)
            break;
        if (msg->id == CHARGE_CANDY_ON_AD) {
            StateChange(&ChargeCandyAndJuwelCtrl::showAdState);
            co_return;
        }
        // A copy, since it must last through the popups and the purchase below.
        const ChargeCandyListItemData pack = packs.at(senderNo(*msg));
        const Reply<int> answer;
        // Having exactly the price is enough: 50 jewels buy a pack at 50. The shortage popup is
        // not given the reply, so `answer` stays unset and the loop goes on.
        co_await (pack.price <= PomuData::gem() ? offer(pack, answer) : tell(_popNotEnoughJewels));
        if (answer.is(UiPopupCpn::BTN_YES)) {
            co_await buy(pack);
            // The shop closes after the purchase whether or not the call succeeded; buy reports
            // success itself.
            break;
        }
        SkipMsg(); // The second half of a double tap.
    }

    co_await _pnlChargeCandy->CloseEnum();
    _sceneLogic->MsgSendGlobal(ON_CTRL_BACK, this);
    StateChange(&ChargeCandyAndJuwelCtrl::IdleState);
}

void ChargeCandyAndJuwelCtrl::offerVideo() {
    _btnRewardMovie->setActive(PomuData::AdCandyLimit() > 0 && Device::services().rewardVideo->isLoaded());
}

// No coroutine: the texts are set during the call, before the returned routine opens the popup.
Routine ChargeCandyAndJuwelCtrl::offer(ChargeCandyListItemData pack, Reply<int> answer) {
    _txtCandyAlertPrice->setText(std::to_string(pack.price));
    _txtCandyAlertNum->setText(std::to_string(pack.candyNum));
    _txtCandyAlertBonusNum->setText(std::to_string(pack.candyBonusNum));
    return ask(_popCandyAlert, std::move(answer));
}

Routine ChargeCandyAndJuwelCtrl::buy(ChargeCandyListItemData pack) {
    _uiWaitingCpn->beginWaiting();
    co_await PomuData::CallShopApi(pack.lineupId);
    // Comes before the error check, so that the waiting cover is lifted on failure too.
    _uiWaitingCpn->endWaiting();
    if (PomuData::isApiError)
        co_return;
    _txtCandyCheckNum->setText(std::to_string(pack.candyNum));
    _txtCandyCheckBonusNum->setText(std::to_string(pack.candyBonusNum));
    co_await tell(_popCandyCheck);
}

Routine ChargeCandyAndJuwelCtrl::showAdState() {
    const Reply<int> candy;
    co_await Common::exchangeVideo(Const::AD_TYPE_CANDY, _uiWaitingCpn, candy);
    if (candy)
        Kavo::Common::Components::MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
    // Set before the state changes, as GetCandyState shows it.
    diffGold = candy ? *candy : 0;
    StateChange(candy ? &ChargeCandyAndJuwelCtrl::GetCandyState : &ChargeCandyAndJuwelCtrl::ChargeCandyState);
}

Routine ChargeCandyAndJuwelCtrl::GetCandyState() {
    co_await Seconds{0.2};
    _txtGetCandy->setText(std::to_string(diffGold));
    co_await tell(_popGetCandy);
    StateChange(&ChargeCandyAndJuwelCtrl::ChargeCandyState);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
