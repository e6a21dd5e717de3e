#pragma once

#include "common/game/game_entity.h"
#include "common/ui/toast.h"
#include "data/player/records.h"
#include "engine/ui/button.h"
#include "screens/list/list_panel.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// The present box. `MENU_ON_PRESENT` or `HOME_ON_PRESENT` opens it, and it ends with `ON_CTRL_BACK`.
class PresentBoxListCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;

public:
    static constexpr const char* RECEIVE_MESSAGE = "受け取りました";
    static constexpr const char* NOTICE_MESSAGE = "上限を超えるため、\n受け取れません";
    /// A single present is refused when it would take the player past these.
    static constexpr int MAX_GOLD = 99999999;
    static constexpr int MAX_JEWEL = 9999;

    Routine Init();

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &PresentBoxListCtrl::IdleState); }

    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<Cpnt::UiListPanelCpn> _pnlPresent;
    Engine::Handle<Engine::SceneObject> _pnlNothingPresent;
    Engine::Handle<Engine::Ui::Button> _btnGetAll;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _pnlToast;

private:
    Routine IdleState();
    Routine PresentState();
    Routine NoticeState();
    Routine ReceiveState();

    /// Changes to the state that a press leads to; false for a row that is not there.
    bool beginReceiving(const Kavo::Common::Game::GameMsg& press);
    Routine close();

    std::vector<PresentListItemData> _presentLst;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
