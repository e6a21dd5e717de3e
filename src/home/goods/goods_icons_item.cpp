/*
 * Fills one page of the goods list and reports taps on it. UpdateItem keeps a copy of the page's
 * record, from which OnIconClick later reads the tapped item's id. A slot without info is an item
 * the player doesn't own, and its marks and level are switched off.
 */
#include "home/goods/goods_icons_item.h"

#include "data/const.h"
#include "data/player/local_marks.h"
#include "data/pomu_data.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App::Home::Cpnt {

void GoodsIconsItemCpn::UpdateItem(int /*count*/, const std::any& dat) {
    _itemDat = std::any_cast<const Dat::GoodsIconsItemData&>(dat);
    // The view may have shown another page before, so the arrow is hidden until an owned item
    // claims it.
    _tutorialArrow->setActive(false);
    for (int i = 0; i < kSlots; ++i) {
        const std::optional<MyPropInfo>& info = _itemDat.infos[i];
        showSlot(i, info.has_value(), _itemDat.sprIcons[i],
                 info ? PomuData::propDic().at(info->propId).name : "");
        _imgSelecteds[i]->setEnabled(info && info->selectedPos >= 0);
        _imageLVs[i]->setEnabled(info.has_value());
        _txtLVs[i]->setEnabled(info.has_value());
        _imageNew[i]->setEnabled(info && GoodsNewIcon::HasNewIcon(info->propId));
        if (!info)
            continue;
        _btnIcons[i]->image()->sprite = info->isDeluxed ? _imgGreat : _imgPlain;
        _txtLVs[i]->setText(std::to_string(info->level));
        // There is one arrow for the page, so the last owned slot wins: with slots 0 and 2 owned,
        // it ends up at 2.
        if (PomuData::isTutorial() && PomuData::tutorialNum() <= Const::TUTORIAL_RESTART)
            pointAt(i);
    }
}

void GoodsIconsItemCpn::OnIconClick(int no) {
    // Hides only the picture; GoodsSelectState deletes the stored mark when it takes the message.
    // The slot must hold an item, as value() throws on an empty one.
    _imageNew[no]->setEnabled(false);
    _sceneLogic->MsgSend(GOODS_SELECT_ON_PANEL, this,
                         {_itemDat.infos[no].value().propId, _imgIcons[no]->sprite, _imageNew[no]});
}

void GoodsIconsItemCpn::pointAt(int no) {
    // As the button's child it follows wherever the page's layout puts that.
    _tutorialArrow->setParent(&_btnIcons[no]->object());
    _tutorialArrow->transform().setLocalPosition(kTutorialArrowLift);
    _tutorialArrow->setActive(true);
}

} // namespace Kavo::Pomu::App::Home::Cpnt
