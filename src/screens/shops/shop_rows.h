#pragma once

#include "common/game/game_entity.h"
#include "common/ui/item.h"
#include "data/player/records.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// A candy pack. The `BtnTrigCpn` among its children gets the row's number.
class ChargeCandyListItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    void UpdateItem(int index, const std::any& row) override;

    Engine::Handle<Engine::Ui::Text> _txtCandyNum, _txtCandyBonusNum, _txtPriceNum;
    Engine::Handle<Engine::Ui::Image> _imgSale;
};

/// A dome on sale.
class DomeIconsItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    void UpdateItem(int index, const std::any& row) override;
    /// Sends the row to the shop, unless it is the present dome.
    void OnIconClick();

    const DomeIconsItemData& itemDat() const { return _itemDat; }

    Engine::Handle<Kavo::Common::Game::GameEntity> _sceneLogic;
    Engine::Handle<Engine::Ui::Image> _imgIcon;
    Engine::Handle<Engine::Ui::Text> _txtPrice, _txtName;
    Engine::Handle<Engine::SceneObject> _grpPrice, _grpSelected;

private:
    DomeIconsItemData _itemDat;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
