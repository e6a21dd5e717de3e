#pragma once

#include "data/player/records.h"
#include "screens/paging/icons_item.h"

namespace Kavo::Pomu::App::Home {

namespace Dat {

struct CharaIconsItemData : IconsItemData<MyCharaInfo> {
    /// The slot belongs to a creature, met or not.
    std::array<bool, DATA_LEN> hasDic{};
};

} // namespace Dat

namespace Cpnt {

/// A page of the book's list. Its record is a `CharaIconsItemData`.
class CharaIconsItemCpn : public IconsItemCpn {
public:
    void UpdateItem(int count, const std::any& dat) override;
    /// Sends `CHARA_BOOK_ON_OPEN_PANEL` with the creature's id and its icon, an `Engine::SpritePtr`.
    void OnIconClick(int no) override;

    /// The creatures in the player's dome. An empty seat beside one is there too, as -1.
    static std::vector<int> CreateCurrentCharaList();
    void setActiveIcons(bool b, int i) { _btnIcons[i]->object().setActive(b); }

    Slots<Engine::Ui::Text> _txtNumbers;
    Slots<Engine::Ui::Image> _imgFavorites;
    Slots<Engine::Ui::Image> _imgNewIcon;
    Slots<Engine::Ui::Image> _imgVisiting;

private:
    Dat::CharaIconsItemData _itemDat;
};

} // namespace Cpnt
} // namespace Kavo::Pomu::App::Home
