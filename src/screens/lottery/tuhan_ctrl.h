#pragma once

#include "common/game/game_entity.h"
#include "common/ui/popup.h"

namespace Kavo::Pomu::App::Home::Ctrl {

/// The lottery's popup in the home scene, entered by `MENU_ON_GACHA`. A draw changes to the result scene; the
/// goods list hands over to the web page's controller, which then answers the home scene in its place.
class TuhanCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Popup = Kavo::Common::UI::UiPopupCpn;

public:
    Routine Init() { co_return; }
    void onStart() override;

    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<GameEntity> _webViewCtrl;
    /// The number of each of its draw buttons is an index into the lottery's lineup.
    Engine::Handle<Popup> _popTuhan;
    Engine::Handle<Popup> _popTuhanAlert;
    Engine::Handle<Popup> _popNotEnoughCandy;
    /// Both show the first entry's price.
    Engine::Handle<Engine::Ui::Text> _txtCandyNum;
    Engine::Handle<Engine::Ui::Text> _txtPriceNum;

private:
    Routine IdleState();
    Routine GachaState();
    Routine NotEnoughGoldState();
    Routine ShowWebViewState();

    Routine buy(int entry);
    /// Closes the popup and tells `next` to go on.
    Routine handOver(Engine::Handle<GameEntity> next, Kavo::Common::Game::GameMsg msg);
};

} // namespace Kavo::Pomu::App::Home::Ctrl
