#pragma once

#include "common/game/game_entity.h"
#include "data/player/records.h"
#include "engine/render/sprite.h"
#include "screens/list/list_panel.h"

#include <map>

namespace Kavo::Pomu::App::Common::Ctrl {

/// The friends who play, in both dome scenes. `MENU_ON_FRIEND` or `FRIEND_HOME_ON_FRIEND` opens it; it may
/// send `FRIEND_ON_VISIT` with a friend's row, and always ends with `ON_CTRL_BACK`.
class FriendListCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;

public:
    /// By a creature's id as text, and by `kNoFavourite`.
    using Balloons = std::map<std::string, Engine::SpritePtr>;
    static constexpr const char* kNoFavourite = "000000000";

    /// For -1, or a creature that this game does not know, the balloon of no favourite.
    static Engine::SpritePtr balloonOf(int favorite);

    Routine Init();
    void onAdditionalLoading(int number, Engine::SceneObject& list);

    void onStart() override;

    Engine::Handle<GameEntity> _sceneLogic;
    Engine::Handle<Cpnt::UiListPanelCpn> _pnlFriend;
    Balloons balloonSprites;
    Object _hasNoFriendsSprite;
    // The notice for guests, which a friend's dome does not need.
    Engine::Handle<Kavo::Common::UI::UiPopupCpn> _aboutFriend;
    Engine::Handle<Engine::Ui::Text> _aboutFriendText;
    Object _header;

private:
    Routine IdleState();
    Routine LeadLoginState();
    Routine FriendState();

    Routine showMore();
    void readRows();
    void goBack();

    static inline Balloons BaloonSpriteDic;

    std::vector<FriendListItemData> _friendLst;
    bool _is_boot = true;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
