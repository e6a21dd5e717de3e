/*
 * Runs the global state slot, which works beside the dome's own states. GlobalState opens the
 * candy shop or the treasure box from the global queue, and the waiting state then holds the slot
 * until ON_CTRL_BACK. Both also roll the gold and gem counters towards the player's data, frame by
 * frame.
 */
#include "common/utils/parse_number.h"
#include "data/pomu_data.h"
#include "engine/core/time.h"
#include "home/home.h"
#include "screens/web/web_view_ctrl.h"

namespace Kavo::Pomu::App::Home {

using namespace Engine;

namespace {

/// Of what is left, each second.
constexpr double kRollRate = 4;
constexpr int kSnapWithin = 19;

// Moves the label by a share of the gap: from 100 to 500 with a frame of 0.125 s the share is 0.5,
// giving 300. Text that is no number counts as 0. The snap is needed because the cast truncates:
// 499 on its way up to 500 would stay 499 for ever.
void roll(Ui::Text& counter, int target) {
    const int shown = Kavo::Common::Utils::parseNumber<int>(counter.text()).value_or(0);
    if (shown == target)
        return;
    const auto next = static_cast<int>(std::lerp(shown, target, std::min(Time::delta() * kRollRate, 1.0)));
    counter.setText(std::to_string(std::abs(target - next) <= kSnapWithin ? target : next));
}

} // namespace

Routine Home::GlobalState() {
    while (true) {
        DispatchMsgGlobal([&](const GameMsg& msg) {
            _touchCpn->Reset();
            if (msg.id == HOME_ON_CHARGE_CANDY && !isCantCharge)
                _chargeCandyAndJuwelCtrl->MsgSend(HOME_ON_CHARGE_CANDY, this);
            else if (msg.id == HOME_ON_TREASURE)
                _admobCtrl->MsgSend(HOME_ON_TREASURE, this);
            else
                return false;
            StateChange(&Home::GlobalWaitingChargeCandyAndJuwelCtrl);
            return true;
        });
        // While this is set, PerformGoldUp may be writing the gold label itself, and rolling would
        // fight with it.
        if (!isCantCharge)
            PerformSyncGoldAndGem();
        co_await NextFrame{};
    }
}

Routine Home::GlobalWaitingChargeCandyAndJuwelCtrl() {
    // A page would float over the screen that opens.
    if (NowState(STATE_INDEX_CURRENT) == &Home::ShowAdState)
        MsgSend(HOME_ON_CLOSE_AD, this);
    if (_webViewCtrl->isOpen())
        _webViewCtrl->MsgSend(MENU_ON_HOME, this);
    _touchCpn->setEnabled(false);

    while (true) {
        DispatchMsgGlobal([&](const GameMsg& msg) {
            if (msg.id != ON_CTRL_BACK)
                return false;
            _touchCpn->setEnabled(true);
            StateChange(&Home::GlobalState);
            return true;
        });
        PerformSyncGoldAndGem();
        co_await NextFrame{};
    }
}

bool Home::isHeaderScreenOpen() const {
    return NowState(STATE_INDEX_GLOBAL) == &Home::GlobalWaitingChargeCandyAndJuwelCtrl;
}

void Home::PerformSyncGoldAndGem() {
    roll(*_txtGold, PomuData::gold() - PomuData::bonusGold());
    roll(*_txtGem, PomuData::gem());
}

} // namespace Kavo::Pomu::App::Home
