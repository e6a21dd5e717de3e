/*
 * Fills the rows of the two shops. A candy row hands its button an index, by which the shop looks
 * up the pack; a dome row keeps its whole record and sends that.
 */
#include "screens/shops/shop_rows.h"

#include "engine/core/text.h"
#include "shell/triggers.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

void ChargeCandyListItemCpn::UpdateItem(int index, const std::any& row) {
    const auto& pack = std::any_cast<const ChargeCandyListItemData&>(row);
    Handle(object().getInChildren<Common::BtnTrigCpn>())->no = index;
    _txtCandyNum->setText(withThousands(pack.candyNum));
    _txtCandyBonusNum->setText(withThousands(pack.candyBonusNum));
    _txtPriceNum->setText(withThousands(pack.price));
    _imgSale->setEnabled(pack.isSale);
}

void DomeIconsItemCpn::UpdateItem(int /*index*/, const std::any& row) {
    // A copy, because OnIconClick needs the record after this call has ended.
    _itemDat = std::any_cast<const DomeIconsItemData&>(row);
    _imgIcon->sprite = _itemDat.sprIcon;
    _txtPrice->setText(withThousands(_itemDat.price));
    _txtName->setText(_itemDat.name);
    _grpPrice->setActive(!_itemDat.isPossession);
    _grpSelected->setActive(_itemDat.isSelected);
}

void DomeIconsItemCpn::OnIconClick() {
    // The dome already selected does not react to taps.
    if (!_itemDat.isSelected)
        _sceneLogic->MsgSend(DOME_SHOP_ON_CLICK, this, {_itemDat});
}

} // namespace Kavo::Pomu::App::Home::Cpnt
