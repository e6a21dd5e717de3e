#pragma once

#include "common/game/game_entity.h"
#include "data/player/records.h"
#include "engine/ui/image.h"
#include "screens/list/list_panel.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// The friends who do not play yet; `FRIEND_ON_INVITE` opens it over the friend list. An invitation is
/// registered with the server, sent through the login kit, and then reported as done, which pays.
class FriendInviteListCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;

public:
    Routine Init();
    void onAdditionalLoading(int number, Engine::SceneObject& list);

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &FriendInviteListCtrl::IdleState); }

    /// Gets `ON_CTRL_BACK` only when the list cannot be shown, not when the player closes it.
    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<Cpnt::UiListPanelCpn> _pnlFriendInvite;
    Popup _popAlert;
    Label _popName;
    Engine::Handle<Engine::Ui::Image> _popicon;
    Popup _popGetCandy;
    /// The title, the amount and the closing line.
    std::array<Label, 3> _txtGetCandy;
    Object _hasNoFriendsSprite;

private:
    Routine IdleState();
    Routine FriendState();
    Routine InviteState();

    void readRows();
    Routine confirm(FriendListItemData row, Engine::Reply<int> answer);
    Routine invite();
    void sendInviteMessage();
    Routine showReward();

    std::vector<FriendListItemData> _friendLst;
    std::string _invite_userid;
    /// The login kit has answered, for better or worse.
    bool is_send_vesk_message = false;
    /// A message that the platform did not take is rewarded too, but not announced as sent.
    bool _isDelivered = false;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
