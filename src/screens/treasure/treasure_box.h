#pragma once

#include "common/game/game_entity.h"
#include "common/ui/covers.h"
#include "common/ui/popup.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// The treasure box that now and then floats by the player's dome, and opens for a reward video. It also
/// keeps a video loaded, for itself and for the candy shop.
class AdmobCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;

public:
    Routine Init();

    /// Whether the box may be shown.
    bool expressionShowAd() const;
    /// Puts the box out of the picture, and brings back one that was put away so.
    void HideTreasurebox();
    void ShowTreasurebox();

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &AdmobCtrl::IdleState); }

    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<Engine::SceneObject> _domeTran;
    Popup _popShowReward;
    Label _txtReward;
    Popup _popGetCandy;
    /// What was got, how much of it, and where from.
    std::array<Label, 3> _txtGetCandy;
    Engine::Handle<Kavo::Common::UI::UiWaitingCpn> _uiWaitingCpn;

private:
    Routine IdleState();
    Routine AdPopState();
    Routine showAdState();
    Routine announceCandy(int candy);
    Routine openCapsule();
    void keepBox(Engine::SceneObject& box);
    void giveBack();

    Engine::Handle<Engine::SceneObject> _treasureBox;
    /// This visit's draw was won.
    bool _hasTreasure = false;
    bool _isPutAway = false;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
