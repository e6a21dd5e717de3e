#pragma once

#include "scenes/kit/kit.h"
#include "screens/friends/friend_icon_cpn.h"
#include "screens/friends/friend_list_ctrl.h"

// What the home scene and a friend's dome share.

namespace Scenes {

using Kavo::Pomu::App::Common::Cpnt::FriendIconCpn;
using Kavo::Pomu::App::Common::Ctrl::FriendListCtrl;

FriendIconCpn& friendIcon(Node parent, float size);

/// The popup of the friends who play. More can be put under its list.
PopupWidget friendList(Node parent, FriendListCtrl& friends);

} // namespace Scenes
