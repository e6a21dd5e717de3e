#pragma once

#include "common/game/game_entity.h"
#include "common/ui/covers.h"
#include "data/player/records.h"
#include "screens/list/list_panel.h"

namespace Kavo::Pomu::App::Home::Ctrl {

/// The candy shop: packs for jewels, and a few reward videos a day. It opens from the header, over any other
/// screen, and answers on the scene logic's global queue.
class ChargeCandyAndJuwelCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;

public:
    Routine Init();

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &ChargeCandyAndJuwelCtrl::IdleState); }

    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<Common::Cpnt::UiListPanelCpn> _pnlChargeCandy;
    Engine::Handle<Engine::SceneObject> _btnRewardMovie;
    Popup _popCandyAlert;
    Label _txtCandyAlertNum, _txtCandyAlertBonusNum, _txtCandyAlertPrice;
    Popup _popCandyCheck;
    Label _txtCandyCheckNum, _txtCandyCheckBonusNum;
    Popup _popNotEnoughJewels;
    Popup _popGetCandy;
    Label _txtGetCandy;
    Engine::Handle<Kavo::Common::UI::UiWaitingCpn> _uiWaitingCpn;

private:
    Routine IdleState();
    Routine ChargeCandyState();
    Routine showAdState();
    Routine GetCandyState();
    Routine offer(ChargeCandyListItemData pack, Engine::Reply<int> answer);
    Routine buy(ChargeCandyListItemData pack);
    void offerVideo();

    /// What the last video paid.
    int diffGold = 0;
};

} // namespace Kavo::Pomu::App::Home::Ctrl
