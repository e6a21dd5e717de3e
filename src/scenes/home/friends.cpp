/*
 * Builds the friend list with its notice, and the invitation window with its question and reward.
 * Two controllers share the work: the friend list answers to the home scene, and the invitations
 * answer to the friend list. They meet in the "Invite friends" button, which stands in the friend
 * list's window but sends to the invitation controller.
 */
#include "scenes/friend_list.h"
#include "scenes/home/home_screens.h"
#include "screens/friends/friend_invite_list_ctrl.h"
#include "screens/friends/friend_list_item_cpn.h"

namespace Scenes {

using namespace Kavo::Pomu::App::Common::Cpnt;
using Kavo::Pomu::App::Common::Ctrl::FriendInviteListCtrl;

namespace {

// The question is made without a message, and its text is handed over separately so that the
// controller can supply the words.
void guestNotice(const HomeStage& stage, FriendListCtrl& friends) {
    const auto notice =
        question(stage.ui, "AboutFriends",
                 {.title = "Friends", .tone = Tone::Lilac, .icon = "friends", .choices = okay()});
    friends._aboutFriend = notice;
    friends._aboutFriendText = notice->_txtMsg;
    friends._header = stage.home._pnlHeader;
}

// Furnishes one row of the invitation list. Name, face and reward are stored in the item, but the
// "Invite" press goes directly to the controller.
void inviteRow(Node view, FriendInviteListCtrl& invites) {
    auto& item = view.add<FriendListItemCpn>();
    item._iconCpn = friendIcon(view, 62);
    item._txtName = label(view, "", {.align = kLeft, .lines = 2});
    item._txtRewardCandy = amount(view, "candy", "0", Theme::kLabel);
    button(view, "Invite", send(invites, INVITE_ON_INVITE_USER), {Tone::Coral, Bulk::Small});
}

void inviteList(const HomeStage& stage, FriendInviteListCtrl& invites) {
    const auto window = popup(stage.ui, "InviteWindow",
                              {.title = "Invite",
                               .tone = Tone::Mint,
                               .height = Theme::kTallPanel,
                               .close = send(invites, INVITE_ON_CLOSE).orBackKey()});
    label(window, "Send an invitation, get some candy!", {.look = Theme::kCaption});
    const auto rows = list(window, "InviteRows", 86, [&invites](Node view) { inviteRow(view, invites); });
    // Further rows are loaded by the controller when the list asks for them, so the list itself
    // needs no knowledge of where friends come from.
    rows->onAdditionalItem.connect(&invites, &FriendInviteListCtrl::onAdditionalLoading);
    auto& panel = window.add<UiListPanelCpn>();
    panel._scroller = rows;
    invites._pnlFriendInvite = panel;
    // The note is made on the list it stands in for, and the controller gets it to show when there
    // is nobody to invite.
    invites._hasNoFriendsSprite =
        emptyNote(rows, kPomi, "Nobody left to invite", "Thanks for spreading the word!");
}

// Face and name start blank and must be filled with the chosen friend before the question is
// shown.
void confirmation(const HomeStage& stage, FriendInviteListCtrl& invites) {
    const auto window = question(stage.ui, "InviteQuestion",
                                 {.title = "Invite",
                                  .tone = Tone::Mint,
                                  .message = "Send this friend an invitation to Pomu?",
                                  .choices = noOrYes("Not now", "Send")});
    invites._popAlert = window;
    invites._popicon = face(window, 116);
    invites._popName = label(window, "", {.look = Theme::kHeading});
}

void reward(const HomeStage& stage, FriendInviteListCtrl& invites) {
    // There is only one choice, and it answers yes, so the controller has a single outcome to
    // handle. The candy sound belongs to that press; the fanfare belongs to the prize.
    const auto window = question(
        stage.ui, "InviteReward",
        {.title = "", .tone = Tone::Butter, .choices = {{"Collect", answer(kYes).sounding("candy")}}});
    invites._popGetCandy = window;
    prize(window, "candies", "fanfare");
    // The order matters to whoever writes these texts: 0 is the title, 1 the amount of candy, 2
    // the message. Title and message are therefore left empty above.
    invites._txtGetCandy = {window->_txtTitle, amount(window, "candy", "0", Theme::kBanner), window->_txtMsg};
}

} // namespace

// Both controllers are added before anything is wired, because each side refers to the other: the
// invitations hold the friend list, and the friend list's button sends to the invitations.
void buildFriends(const HomeStage& stage) {
    auto& friends = stage.logic.add<FriendListCtrl>();
    auto& invites = stage.logic.add<FriendInviteListCtrl>();
    stage.home._friendListCtrl = friends;
    stage.home._friendInviteListCtrl = invites;
    friends._sceneLogic = stage.home;
    // Told directly, the home scene would carry on under the friend list, which is still open.
    invites._sceneLogic = friends;

    button(friendList(stage.ui, friends), "Invite friends", send(invites, FRIEND_ON_INVITE),
           {.icon = "invite"});
    guestNotice(stage, friends);
    inviteList(stage, invites);
    confirmation(stage, invites);
    reward(stage, invites);
}

} // namespace Scenes
