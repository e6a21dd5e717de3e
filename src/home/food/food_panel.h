#pragma once

#include "common/ui/infinite_scroll.h"
#include "common/ui/popup.h"
#include "data/master/tables.h"
#include "data/player/records.h"
#include "engine/ui/button.h"

namespace Kavo::Pomu::App::Common::Cpnt {

/// How full the bowl is, who has fed it, and the button that refills it.
class FoodLogPanelCpn : public Engine::Component {
public:
    /// From empty to full.
    static constexpr int kLevels = 4;

    void Setup(const FoodMst::Param& food, int amount);
    Engine::Routine Open(std::vector<FoodLogItemData> rows, bool can_charge);
    Engine::Routine Close() { return _popupCpn->CloseEnum(); }

    Engine::Handle<Kavo::Common::UI::UiPopupCpn> _popupCpn;
    Engine::Handle<Engine::Ui::Image> _foodIcons;
    /// The levels of each colour in turn.
    std::vector<Engine::SpritePtr> _foodSprite;
    Engine::Handle<Engine::SceneObject> _gaugeTran;
    Engine::Handle<Engine::Ui::Text> _txtPercent;
    Engine::Handle<Quilldeck::Scroller::InfiniteScroll> _scrFoodLog;
    Engine::Handle<Engine::Ui::Button> _btnCharge;
    /// Shown in place of an empty log.
    Engine::Handle<Engine::SceneObject> _emptyNote;
};

/// A row of the food log. Its button's `no` is the row's index.
class FoodLogItemCpn : public Quilldeck::Scroller::Common::Item {
public:
    void UpdateItem(int count, const std::any& item_data) override;
    void onEnable() override { showIcon(); }

    Engine::Handle<Engine::Ui::Image> _imgIcon;
    Engine::Handle<Engine::Ui::Text> _txtName, _txtTime;
    /// By the food's colour.
    std::vector<Engine::Handle<Engine::SceneObject>> _foodTypeFrames;

private:
    void showIcon();
    Engine::Routine loadIcon();

    std::string _iconUrl;
    /// Of the icon that is fully shown.
    std::string _lastIconUrl;
};

} // namespace Kavo::Pomu::App::Common::Cpnt
