#pragma once

#include "common/ui/item.h"
#include "engine/ui/text.h"
#include "screens/friends/friend_icon_cpn.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// A row of the friend list or of the invitation list.
class FriendListItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    void UpdateItem(int count, const std::any& item_data) override;

    Engine::Handle<Engine::Ui::Text> _txtName;
    Engine::Handle<FriendIconCpn> _iconCpn;
    /// In invitation rows only.
    Engine::Handle<Engine::Ui::Text> _txtRewardCandy;
    /// In friend rows only.
    Engine::Handle<Engine::Ui::Image> _balloon;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
