/*
 * Fills a recycled list row from its record, leaving out the parts that this kind of row lacks.
 */
#include "screens/friends/friend_list_item_cpn.h"

#include "data/pomu_data.h"
#include "screens/friends/friend_list_ctrl.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Common::Cpnt {

void FriendListItemCpn::UpdateItem(int count, const std::any& item_data) {
    const auto& row = std::any_cast<const FriendListItemData&>(item_data);
    _txtName->setText(row.name);
    Engine::Handle(object().getInChildren<BtnTrigCpn>())->no = count;
    // hasReward acts as a factor: with 50 candies, a row without a reward shows "0", one with it
    // "50".
    if (_txtRewardCandy)
        _txtRewardCandy->setText(std::to_string(row.hasReward * PomuData::inviteCandyNum()));
    if (_balloon)
        _balloon->sprite = Ctrl::FriendListCtrl::balloonOf(row.favorite);
    _iconCpn->Setup(row);
}

} // namespace Kavo::Pomu::App::Common::Cpnt
