#pragma once

#include "common/ui/touch_cpn.h"
#include "home/dome/dome_view.h"
#include "home/food/food_ctrl.h"
#include "screens/friends/friend_icon_cpn.h"
#include "screens/friends/friend_list_ctrl.h"
#include "shell/assets/motion_prefab_info.h"

namespace Kavo::Pomu::App::FriendHome {

/// The logic of a friend's dome: that of `PomuData::currentFriendInfo`. A visit to the next friend loads the
/// scene afresh.
class FriendHome : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using GameMsg = Kavo::Common::Game::GameMsg;

public:
    /// Changes to that friend's dome, from either dome scene.
    static void visit(FriendListItemData who);

    void onStart() override { start(Start()); }
    void onLateUpdate() override;

    Engine::Handle<Engine::SceneObject> _domeTran;
    Engine::Handle<Common::Ctrl::FoodCtrl> _foodCtrl;
    Engine::Handle<Common::Ctrl::FriendListCtrl> _friendListCtrl;
    Engine::Handle<Common::Cpnt::FriendIconCpn> _iconCpn;
    Engine::Handle<Engine::Ui::Text> _txtName;
    /// May be empty.
    Engine::Handle<Engine::Ui::Image> _balloon;
    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Kavo::Common::UI::TouchCpn> _touchCpn;

private:
    Routine Start();
    Routine Init(FriendListItemData host);

    Routine GlobalState();
    Routine IdleState();
    Routine WaitingCtrlState();
    bool hearWhileIdle(const GameMsg& msg);
    void handOver(GameEntity& controller, const GameMsg& msg);

    void OnTouch(int event, Engine::Vec3 position, float zoom);
    void performTouch(const Common::DomeView::Gesture& gesture);

    Common::DomeView _view;
    Common::MotionPrefabDic _motionPrefabDic;
};

} // namespace Kavo::Pomu::App::FriendHome
