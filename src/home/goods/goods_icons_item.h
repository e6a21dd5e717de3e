#pragma once

#include "data/player/records.h"
#include "screens/paging/icons_item.h"

namespace Kavo::Pomu::App::Home {

namespace Dat {

struct GoodsIconsItemData : IconsItemData<MyPropInfo> {};

} // namespace Dat

namespace Cpnt {

/// The tutorial's arrows float this far above what they point at.
inline constexpr Engine::Vec3 kTutorialArrowLift{0, 80, 0};

/// A page of the goods list. Its record is a `GoodsIconsItemData`.
class GoodsIconsItemCpn : public IconsItemCpn {
public:
    void UpdateItem(int count, const std::any& dat) override;
    /// Sends `GOODS_SELECT_ON_PANEL` with the goods id, its icon and its new-item mark.
    void OnIconClick(int no) override;

    Slots<Engine::Ui::Image> _imgSelecteds;
    Slots<Engine::Ui::Image> _imageLVs;
    Slots<Engine::Ui::Text> _txtLVs;
    Slots<Engine::Ui::Image> _imageNew;
    /// The button's picture for a deluxe item, and for any other.
    Engine::SpritePtr _imgGreat;
    Engine::SpritePtr _imgPlain;
    Engine::Handle<Engine::SceneObject> _tutorialArrow;

private:
    void pointAt(int no);

    Dat::GoodsIconsItemData _itemDat;
};

} // namespace Cpnt
} // namespace Kavo::Pomu::App::Home
