#pragma once

#include "common/game/game_entity.h"
#include "common/ui/toast.h"
#include "data/player/records.h"

namespace Kavo::Pomu::App::Common::Cpnt {
class FoodLogPanelCpn;
class FoodObjCpn;
class FoodShipCpn;
} // namespace Kavo::Pomu::App::Common::Cpnt

namespace Kavo::Pomu::App::Common::Ctrl {

/// Feeding, in both dome scenes. `HOME_ON_FOOD` and `MENU_ON_FOOD` open the player's own panel, and
/// `FRIEND_HOME_ON_FOOD_CHARGE` feeds the friend's creatures; each ends with `ON_CTRL_BACK`.
class FoodCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;

public:
    static constexpr const char* kOwnDome = "-1";
    /// The toast when the bowl takes no more.
    static constexpr const char* kRefusal = "もう、あげられません";

    /// Loads the bowl and the ship of `kOwnDome`, or of the friend who is being visited.
    Routine Init(std::string friend_id);
    void ShowFood() { showFood(true); }
    void HideFood() { showFood(false); }
    bool isIdle() const { return NowState(STATE_INDEX_CURRENT) == &FoodCtrl::IdleState; }

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &FoodCtrl::IdleState); }

    Engine::Handle<GameEntity> _sceneLogic;
    /// The ship waits under it.
    Engine::Handle<Engine::SceneObject> _rootTran;
    Engine::Handle<Engine::SceneObject> _domeTran;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _toastCpn;
    // A friend's dome needs neither of these.
    Engine::Handle<Cpnt::FoodLogPanelCpn> _pnlFood;
    Engine::Handle<Engine::SceneObject> _tutorialArrow;

private:
    Routine IdleState();
    Routine FoodState();
    Routine FoodChargeState();
    Routine FriendFoodChargeState();

    Routine DriftDomePos();
    /// Centres the dome and flies the ship, which fills the bowl.
    Routine deliver(Engine::Action arrived);
    void showAmount();
    void showFood(bool shown);
    void goBack();

    bool _isOwnDome = true;
    // Empty if they failed to load.
    Engine::Handle<Cpnt::FoodObjCpn> _foodObjCpn;
    Engine::Handle<Cpnt::FoodShipCpn> _foodShipCpn;
    std::vector<FoodLogItemData> _foodLogLst;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
