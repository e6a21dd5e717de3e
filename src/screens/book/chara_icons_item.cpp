#include "screens/book/chara_icons_item.h"

#include "data/player/local_marks.h"
#include "data/pomu_data.h"
#include "engine/core/text.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App::Home::Cpnt {

void CharaIconsItemCpn::UpdateItem(int count, const std::any& dat) {
    _itemDat = std::any_cast<const Dat::CharaIconsItemData&>(dat);
    const std::vector<int> visitors = CreateCurrentCharaList();
    for (int i = 0; i < kSlots; ++i) {
        const std::optional<MyCharaInfo>& info = _itemDat.infos[i];
        setActiveIcons(_itemDat.hasDic[i], i);
        showSlot(i, info.has_value(), _itemDat.sprIcons[i], info ? info->name : "");
        _txtNumbers[i]->setText(_itemDat.hasDic[i] ? fmt::format("{:02}", count * kSlots + i + 1) : "");
        _imgFavorites[i]->setEnabled(info && info->isFav);
        _imgNewIcon[i]->setEnabled(info && CharaNewIcon::HasNewIcon(info->charaId));
        _imgVisiting[i]->setEnabled(info && std::ranges::count(visitors, info->charaId) > 0);
    }
}

void CharaIconsItemCpn::OnIconClick(int no) {
    _sceneLogic->MsgSend(CHARA_BOOK_ON_OPEN_PANEL, this,
                         {_itemDat.infos[no].value().charaId, _imgIcons[no]->sprite});
}

std::vector<int> CharaIconsItemCpn::CreateCurrentCharaList() {
    std::vector<int> ids;
    for (const std::optional<MotionIdInfo>& slot : PomuData::motionInfos()) {
        if (slot && (slot->charaId01 != -1 || slot->charaId02 != -1))
            ids.insert(ids.end(), {slot->charaId01, slot->charaId02});
    }
    return ids;
}

} // namespace Kavo::Pomu::App::Home::Cpnt
