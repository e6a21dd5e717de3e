/*
 * Declares the dome shop's controller, whose states pass the tapped row on through one member,
 * while the icon table is static and so shared between instances.
 */
#pragma once

#include "common/game/game_entity.h"
#include "common/ui/toast.h"
#include "data/player/records.h"
#include "engine/ui/image.h"
#include "screens/list/list_panel.h"

namespace Kavo::Pomu::App::Home {
// A declaration is enough for the handle below; dome_shop.cpp includes the full type.
class Home;
}

namespace Kavo::Pomu::App::Home::Ctrl {

/// Sells domes for candy, and moves the player into one without leaving the scene.
class DomeShopCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;

public:
    Routine Init();

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &DomeShopCtrl::IdleState); }

    // Typed as the scene itself, not as a plain entity, because rebuildDome reaches into its dome,
    // motions and footprints.
    Engine::Handle<Home> _sceneLogic;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _toastCpn;
    Engine::Handle<Common::Cpnt::UiListPanelCpn> _pnlDomeShop;
    Popup _popDomeSetting, _popDomeBuy, _popNotEnoughCandy;
    Label _txtDomeSettingName, _txtDomeBuyName, _txtDomeBuyPrice;
    Engine::Handle<Engine::Ui::Image> _sprDomeSetting, _sprDomeBuy;

private:
    Routine IdleState();
    Routine DomeShopState();
    Routine DomeBuyState();
    Routine NotEnoughGoldState();
    Routine DomeSettingState();
    Routine moveIn();
    // Run by moveIn, after the new dome id is set.
    Routine rebuildDome();
    static std::vector<DomeIconsItemData> rows();

    /// Kept for the whole run.
    static inline SpriteTable _domeSprDic;
    /// The row last tapped.
    DomeIconsItemData _poolDomeData;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
