/*
 * Runs the invitation list as three states: idle until asked, showing the rows, and sending one
 * invitation before going back to the rows. FriendState turns messages into actions, and confirm()
 * leaves the chosen friend's id in _invite_userid for invite() to read one state later. The login
 * kit answers through a callback, so invite() waits on the flag is_send_vesk_message between its
 * two server calls.
 */
#include "screens/friends/friend_invite_list_ctrl.h"

#include "common/utils/debug.h"
#include "data/account_state.h"
#include "data/pomu_data.h"
#include "engine/core/log.h"
#include "screens/flow.h"
#include "screens/friends/friend_pages.h"
#include "shell/main.h"
#include "shell/pomu_utils.h"
#include "signin/kit/api.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;
using Kavo::Common::UI::UiPopupCpn;

namespace {

constexpr const char* kTemplateId = "kxpomu_invite01";
constexpr int kRewardTitle = 701001;
constexpr int kRewardClosing = 701002;
constexpr int kUndeliveredTitle = 701003;

} // namespace

Routine FriendInviteListCtrl::Init() {
    _pnlFriendInvite->Setup();
    co_await NextFrame{};
}

void FriendInviteListCtrl::onAdditionalLoading(int /*number*/, SceneObject& /*list*/) {
    // A plain function cannot wait for the server, so the loading itself is left to the loop in
    // FriendState.
    if (PomuData::friendAdditionalLoadEnable())
        MsgSend(FRIEND_ON_ADDITIONAL_LOADING, this);
}

Routine FriendInviteListCtrl::IdleState() {
    co_await waitForMsg(this, FRIEND_ON_INVITE);
    StateChange(&FriendInviteListCtrl::FriendState);
}

Routine FriendInviteListCtrl::FriendState() {
    if (Main::isApiError()) {
        co_await _pnlFriendInvite->CloseEnum();
        _sceneLogic->MsgSend(ON_CTRL_BACK, this);
        co_return StateChange(&FriendInviteListCtrl::IdleState);
    }

    readRows();
    // After an invitation the list is still open, so this refreshes it without a second opening
    // motion.
    co_await _pnlFriendInvite->OpenEnum(_friendLst);
    // Ends when a page fails to load or when the player closes the list; both ways lead to
    // CloseEnum() below.
    for (const Reply<> failed; !failed;) {
        const auto msg =
            takeMsg(*this, {FRIEND_ON_ADDITIONAL_LOADING, INVITE_ON_INVITE_USER, INVITE_ON_CLOSE});
        if (!msg) {
            co_await NextFrame{};
        } else if (msg->id == FRIEND_ON_ADDITIONAL_LOADING) {
            co_await loadNextFriendPage(failed);
            readRows();
            _pnlFriendInvite->UpdateList(_friendLst);
        } else if (msg->id == INVITE_ON_INVITE_USER) {
            const Reply<int> answer;
            // The sender's number is used as an index into _friendLst, so whenever readRows()
            // replaces the rows the panel must be given the same ones.
            co_await confirm(_friendLst.at(senderNo(*msg)), answer);
            if (answer.is(UiPopupCpn::BTN_YES))
                co_return StateChange(&FriendInviteListCtrl::InviteState);
        } else {
            break;
        }
    }
    co_await _pnlFriendInvite->CloseEnum();
    StateChange(&FriendInviteListCtrl::IdleState);
}

Routine FriendInviteListCtrl::InviteState() {
    co_await invite();
    SkipMsg(); // What was pressed meanwhile points into rows that are about to change.
    StateChange(&FriendInviteListCtrl::FriendState);
}

void FriendInviteListCtrl::readRows() {
    _friendLst = PomuData::InvitefriendItemDataList();
    _hasNoFriendsSprite->setActive(_friendLst.empty());
}

Routine FriendInviteListCtrl::confirm(FriendListItemData row, Reply<int> answer) {
    _invite_userid = row.userId;
    _popName->setText(row.name);
    const Task icon = start(PomuUtils::LoadImg(row.iconUrl, _popicon));
    co_await ask(_popAlert, answer);
    icon.stop(); // Or a slow picture would turn up beside the next friend's name.
}

Routine FriendInviteListCtrl::invite() {
    co_await withLightLoading(PomuData::CallFriendInvite(_invite_userid));
    if (PomuData::isApiError)
        co_return;

    // Cleared for each invitation, because a missing or throwing kit never sets it and the last
    // friend's result would be announced again.
    _isDelivered = false;
    try {
        sendInviteMessage();
    } catch (const std::runtime_error& failure) {
        // A kit that is at fault will never answer.
        Log::error(failure.what());
        is_send_vesk_message = true;
    }
    // A flag keeps an answer that came before the wait began, and exchange() lowers it again, so
    // the next invitation does not take this answer for its own.
    co_await Until{[this] { return std::exchange(is_send_vesk_message, false); }};

    co_await withLightLoading(PomuData::CallFriendInviteDone(_invite_userid));
    if (!PomuData::isApiError)
        co_await showReward();
}

void FriendInviteListCtrl::sendInviteMessage() {
    using namespace KXCoreLite;
    const std::optional<KXCoreLiteAPI> api = KXCoreLiteAPIFactory::getInstance();
    if (!api) {
        // Without a kit no callback will come, so the flag is raised here; _isDelivered stays
        // false and the reward appears under the undelivered title.
        is_send_vesk_message = true;
        return;
    }
    Debug::Log("Send Message");
    StringList recipients;
    recipients.Add(_invite_userid);
    StringStringMap mainText;
    mainText.Set("owner", AccountState::DisplayName());
    Message message;
    message.setTemplateId(kTemplateId);
    message.setMainText(mainText);

    const auto answered = [this](bool isSuccess, const Copy<Error>& error) {
        Debug::Log(fmt::format("sendMessage callback: {}", isSuccess));
        // Set before the flag, since a raised flag lets invite() go on to showReward(), which
        // reads this.
        _isDelivered = isSuccess;
        is_send_vesk_message = true;
        if (!isSuccess && error)
            Debug::Log(
                fmt::format("Error[{}]: {}", nameOf(error->getCode()), error->getMessage().value_or("")));
    };
    api->sendMessage(recipients, message, {this, answered});
}

Routine FriendInviteListCtrl::showReward() {
    const auto& [title, amount, closing] = _txtGetCandy;
    title->setText(PomuData::messageText(_isDelivered ? kRewardTitle : kUndeliveredTitle));
    amount->setText(std::to_string(PomuData::inviteCandyNum()));
    closing->setText(PomuData::messageText(kRewardClosing));
    return tell(_popGetCandy);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
