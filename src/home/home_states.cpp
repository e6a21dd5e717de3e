/*
 * Drives the dome, the menu and the screens opened from them, in the current state slot. IdleState
 * first starts whatever is due, and otherwise takes touches and button messages. To open a screen,
 * handOver messages its controller and changes to WaitingCtrlState, which relays between screens
 * until ON_CTRL_BACK leads back to an open menu or to idle. As paths end in IdleState, its entry
 * code restores the touch input, buttons and header that the other states switched off.
 */
#include "common/utils/debug.h"
#include "common/utils/util.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/core/time.h"
#include "home/food/food_ctrl.h"
#include "home/home.h"
#include "screens/friends/friend_home.h"
#include "screens/web/web_view_ctrl.h"
#include "shell/main.h"
#include "shell/messages.h"
#include "shell/pomu_utils.h"

namespace Kavo::Pomu::App::Home {

using namespace Engine;
using Common::Ctrl::WebViewCtrl;

namespace {

bool isHeartbeatDue() {
    return Time::real() - PomuData::latestHeartBeatTime > Const::IntervalForHeartbeat;
}

Routine sendHeartbeat() {
    Debug::Log("heartbeat");
    // Stamped before the call, so the interval runs from the sending, and a failed call is not
    // repeated at once.
    PomuData::latestHeartBeatTime = Time::real();
    co_await PomuData::CallHeartBeatAPI();
}

bool isFoodLow() {
    return PomuData::foodChargeEnable() && PomuData::foodAmt() <= Const::NOTICE_FEW_FOOD_NUM;
}

} // namespace

Routine Home::IdleState() {
    // Cleared on each entry; beginWhatIsDue sets it again for the cases that need it.
    isCantCharge = false;
    if (beginWhatIsDue())
        co_return;
    _btnMenu->setActive(true);
    _touchCpn->setEnabled(true);
    _imgPresentNotice->setActive(PomuData::newPresentBoxFlag());
    // At number 0 the movie is still to end, and endMovie shows the header itself.
    if (PomuData::tutorialNum() != 0)
        _pnlHeader->setActive(true);
    _btnPresentBox->setActive(true);

    while (true) {
        const auto msg = takeMsg(
            *this, {ON_TOUCH, HOME_ON_MENU, HOME_ON_FOOD, HOME_ON_PRESENT, HOME_ON_MOVIE_END, HOME_ON_EXIT});
        if (!msg) {
            // Sent only on a frame without a message. The loop waits for the answer, and messages
            // stay queued meanwhile.
            if (isHeartbeatDue())
                co_await sendHeartbeat();
        } else if (isHeaderScreenOpen()) {
            // Asked for in the same moment as that screen, which came first.
        } else if (msg->id == ON_TOUCH) {
            PerformTouchMove(msg->ExInfos);
            PerformTouchZoom(msg->ExInfos);
            PerformTouchRaycast(msg->ExInfos);
        } else if (msg->id == HOME_ON_MENU) {
            tellTutorial(TUTORIAL_GOODS_NEXT);
            StateChange(&Home::MenuState);
        } else if (msg->id == HOME_ON_FOOD) {
            _popFoodAlert->Close();
            _touchCpn->Reset();
            handOver(*_foodCtrl, {MENU_ON_FOOD, this});
        } else if (msg->id == HOME_ON_PRESENT) {
            handOver(_presentBoxListCtrl, {HOME_ON_PRESENT, this});
        } else if (msg->id == HOME_ON_EXIT) {
            co_await Main::AlertPopupYesNo(MessageCode::EXIT_ALERT, &Kavo::Common::Utils::Util::FinishApp);
        } else if (_tutorialSkipButton->activeSelf()) {
            // Only HOME_ON_MOVIE_END gets this far. The button doubles as the mark that the movie
            // is still to be ended: hidden before the wait, it makes a repeated message do
            // nothing.
            _tutorialSkipButton->setActive(false);
            co_await endMovie();
        }
        Common::PomuUtils::AdjustDomePos(*_domeTran, zoomScale());
        co_await NextFrame{};
    }
}

// Starts at most one thing, the first that applies, and relies on being asked again at the next
// idle entry. With a bonus and little food, the bonus comes first; the event page, the advert and
// the food warning follow on later entries. The exchange stands last in each condition, so a
// notice is marked as shown only when it really opens: the tutorial, or a full bowl, does not use
// it up.
bool Home::beginWhatIsDue() {
    const bool mayInterrupt = !PomuData::isTutorial();
    if (PomuData::bonusGold() > 0) {
        isCantCharge = true;
        StateChange(&Home::GetCandyState);
    } else if (PomuData::isPropGradeUp()) {
        isCantCharge = true;
        handOver(_goodsGradeUpCtrl, {GOODS_ON_GRADEUP, this});
    } else if (PomuData::isGoodsPutMode()) {
        isCantCharge = true;
        handOver(_goodsSelectCtrl, {GOODS_SELECT_ON_FROM_GACHA_RESULT, this});
    } else if (PomuData::isGachaRetry()) {
        handOver(_tuhanCtrl, {MENU_ON_GACHA, this});
    } else if (mayInterrupt && !std::exchange(isShowedInfo, true)) {
        handOver(*_webViewCtrl, {WEBVIEW_ON_OPEN, this, {Const::PAGE_EVENT}});
    } else if (mayInterrupt && !std::exchange(isShowedAd, true)) {
        StateChange(&Home::ShowAdState);
    } else if (mayInterrupt && isFoodLow() && !std::exchange(isShowedFoodPopup, true)) {
        StateChange(&Home::NoticeFoodAmountState);
    } else {
        return false;
    }
    return true;
}

Routine Home::MenuState() {
    _btnMenu->setActive(false);
    _touchCpn->setEnabled(false);
    // The popup is already open on a return from the food panel, which leaves the menu standing.
    if (!_popMenu->object().activeSelf())
        co_await _popMenu->OpenEnum();
    while (true) {
        DispatchMsg([&](const GameMsg& msg) { return chooseFromMenu(msg); });
        co_await NextFrame{};
    }
}

// Returns whether the message was used. Cases that break close the menu, so a later ON_CTRL_BACK
// leads to idle; those that return directly leave it open. The tutorial accepts the goods entry
// alone.
bool Home::chooseFromMenu(const GameMsg& msg) {
    if (PomuData::isTutorial() && msg.id != MENU_ON_GOODS)
        return false;
    switch (msg.type<MsgType>()) {
    case MENU_ON_FRIEND: handOver(_friendListCtrl, msg); break;
    case MENU_ON_DOME: handOver(_domeShopCtrl, msg); break;
    case MENU_ON_GACHA: handOver(_tuhanCtrl, msg); break;
    case MENU_ON_OPTION: handOver(_optionCtrl, msg); break;
    case MENU_ON_GOODS:
        // Hidden for the screen's sake; IdleState shows it again.
        _pnlHeader->setActive(false);
        handOver(_goodsSelectCtrl, msg);
        tellTutorial(TUTORIAL_GOODS_CLOSE_ARROW);
        break;
    case MENU_ON_CAMERA:
        _pnlHeader->setActive(false);
        _btnPresentBox->setActive(false);
        handOver(_cameraCtrl, msg);
        break;
    case MENU_ON_BOOK:
        _pnlHeader->setActive(false);
        handOver(_charaBookCtrl, msg);
        break;
    case MENU_ON_INFO:
        handOver(*_webViewCtrl, {WEBVIEW_ON_OPEN, this, {Const::PAGE_NOTICE, WebViewCtrl::ScreenFull}});
        break;
    case MENU_ON_WEB_VIEW: handOver(*_webViewCtrl, {WEBVIEW_ON_OPEN, this, {Const::PAGE_HOWTO}}); break;
    case MENU_ON_HOME: StateChange(&Home::IdleState); break;
    case MENU_ON_FOOD: handOver(*_foodCtrl, msg); return true; // The menu stays open under the panel.
    default: return false;
    }
    _popMenu->Close();
    return true;
}

// Neither call suspends, so the caller's remaining lines still run after the state change has been
// asked for.
void Home::handOver(const ControllerLink& controller, const GameMsg& msg) {
    controller->MsgSend(msg);
    StateChange(&Home::WaitingCtrlState);
}

Routine Home::WaitingCtrlState() {
    if (!PomuData::isTutorial())
        _btnMenu->setActive(false);
    _touchCpn->setEnabled(false);
    while (true) {
        // What follows a screen would otherwise open over the candy shop.
        if (!isHeaderScreenOpen())
            DispatchMsg([&](const GameMsg& msg) { return hearFromScreen(msg); });
        co_await NextFrame{};
    }
}

// Messages passed from one screen to another return at once and leave the wait as it is. The
// others break, and so take the touch callback back before returning.
bool Home::hearFromScreen(const GameMsg& msg) {
    switch (msg.type<MsgType>()) {
    case CAMERA_ON_GOTO_CHARA_BOOK_ALBUM: _resumesCamera = true; [[fallthrough]];
    case GOODS_SELECT_ON_GOTO_CHARA_DESC:
    case GOODS_SELECT_ON_CHARA_BOOK_POPUP_CLOSE: _charaBookCtrl->MsgSend(msg); return true;
    case CHARA_BOOK_ON_GOTO_GOODS_DESC: _goodsSelectCtrl->MsgSend(msg); return true;
    case ON_CTRL_BACK:
        // From photo mode to the book and back takes two ON_CTRL_BACK: the first, from the book,
        // clears the flag and reopens the camera while this state goes on waiting; the second
        // leaves.
        if (std::exchange(_resumesCamera, false)) {
            _cameraCtrl->MsgSend(MENU_ON_CAMERA, this);
            break;
        }
        _touchCpn->setEnabled(false);
        // A menu that is still closing, after a screen that answered at once, is not one to go back to.
        if (_popMenu->isOpen())
            StateChange(PrevState());
        else
            StateChange(&Home::IdleState);
        break;
    case FRIEND_ON_VISIT: FriendHome::FriendHome::visit(msg.ExInfos[0].as<FriendListItemData>()); break;
    case FRIEND_ON_VISIT_FOOD: {
        const auto feeder = msg.ExInfos[0].as<FoodLogItemData>();
        FriendHome::FriendHome::visit(
            {.userId = feeder.userId, .name = feeder.name, .iconUrl = feeder.iconUrl, .favorite = -1});
        break;
    }
    // Closes the menu under the food panel, so that the panel's ON_CTRL_BACK goes to idle instead
    // of the menu.
    case HOME_ON_MENU_CLOSE: _popMenu->Close(); break;
    default: return false;
    }
    hookTouch(); // The screen may have taken the recogniser for itself.
    return true;
}

} // namespace Kavo::Pomu::App::Home
