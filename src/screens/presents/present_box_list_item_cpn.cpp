/*
 * Fills one row of the present box from its record, showing the candy or the jewel icon, or
 * neither for another asset.
 */
#include "screens/presents/present_box_list_item_cpn.h"

#include "data/const.h"
#include "data/pomu_data.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Common::Cpnt {

void PresentBoxListItemCpn::UpdateItem(int count, const std::any& item_data) {
    const auto& row = std::any_cast<const PresentListItemData&>(item_data);
    _txtTitle->setText(PomuData::messageText(row.messageId));
    _txtJewl->setText(std::to_string(row.assetCount));
    _txtDate->setText(row.time);
    _imgCandy->setActive(row.assetId == Const::ASSET_CANDY);
    _imgJewel->setActive(row.assetId == Const::ASSET_JEWEL);
    // PresentBoxListCtrl uses this number as the index of the pressed row.
    Engine::Handle(object().getInChildren<BtnTrigCpn>())->no = count;
}

} // namespace Kavo::Pomu::App::Common::Cpnt
