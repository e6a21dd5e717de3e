/*
 * Builds the popup that lists friends, and the small face that stands for a friend wherever one is
 * shown. The controller is given its pictures once, then the list calls `friendRow` to furnish its
 * row views, and those rows send their "Visit" message back to the controller.
 */
#include "scenes/friend_list.h"

#include "data/pomu_data.h"
#include "screens/friends/friend_list_item_cpn.h"

namespace Scenes {

using namespace Kavo::Pomu::App;
using namespace Kavo::Pomu::App::Common::Cpnt;

namespace {

// The keys are ids written as text, so creature 12 is found under "12". `kNoFavourite` has an
// entry of its own, so that a friend without a favourite gets a picture too.
FriendListCtrl::Balloons balloons() {
    FriendListCtrl::Balloons pictures{{FriendListCtrl::kNoFavourite, sprite("undecided")}};
    for (const auto& [id, creature] : PomuData::charaDic())
        pictures[std::to_string(id)] = likenessOf(id);
    return pictures;
}

// The texts start empty and the item component keeps the handles, so one view can be filled with
// different friends.
void friendRow(Node view, FriendListCtrl& friends) {
    auto& item = view.add<FriendListItemCpn>();
    item._iconCpn = friendIcon(view, 62);
    item._txtName = label(view, "", {.align = kLeft, .lines = 2});
    item._balloon = favourite(view, 56);
    button(view, "Visit", send(friends, FRIEND_ON_VISIT), {Tone::Mint, Bulk::Small});
}

} // namespace

FriendIconCpn& friendIcon(Node parent, float size) {
    const auto picture = face(parent, size);
    auto& made = picture.add<FriendIconCpn>();
    made._imgIcon = picture;
    made._imgFoodFrames = picture.frames;
    return made;
}

PopupWidget friendList(Node parent, FriendListCtrl& friends) {
    friends.balloonSprites = balloons();
    const auto window = popup(parent, "FriendsWindow",
                              {.title = "Friends",
                               .tone = Tone::Lilac,
                               .height = Theme::kTallPanel,
                               .close = send(friends, MENU_ON_HOME).orBackKey()});
    // The function holds the controller by reference, so the controller must live as long as the
    // list may still make rows.
    const auto rows = list(window, "FriendRows", 86, [&friends](Node view) { friendRow(view, friends); });
    rows->onAdditionalItem.connect(&friends, &FriendListCtrl::onAdditionalLoading);
    auto& panel = window.add<UiListPanelCpn>();
    panel._scroller = rows;
    friends._pnlFriend = panel;
    friends._hasNoFriendsSprite =
        emptyNote(rows, kLopple, "No friends here yet", "Friends who play Pomu show up here.");
    return window;
}

} // namespace Scenes
