#include "screens/friends/friend_list_ctrl.h"

#include "common/utils/debug.h"
#include "data/account_state.h"
#include "data/pomu_data.h"
#include "screens/flow.h"
#include "screens/friends/friend_pages.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;

namespace {

constexpr int kSignInNotice = 904001;

} // namespace

SpritePtr FriendListCtrl::balloonOf(int favorite) {
    const auto balloon = BaloonSpriteDic.find(std::to_string(favorite));
    return balloon != BaloonSpriteDic.end() ? balloon->second : BaloonSpriteDic.at(kNoFavourite);
}

Routine FriendListCtrl::Init() {
    _pnlFriend->Setup();
    co_await NextFrame{};
}

void FriendListCtrl::onStart() {
    if (BaloonSpriteDic.empty())
        BaloonSpriteDic = balloonSprites;
    StateChange(STATE_INDEX_CURRENT, &FriendListCtrl::IdleState);
}

void FriendListCtrl::onAdditionalLoading(int /*number*/, SceneObject& /*list*/) {
    Debug::Log("onAdditionalLoading");
    // The invitation list may have fetched the last pages meanwhile.
    if (PomuData::friendAdditionalLoadEnable() || PomuData::friendItemDataList().size() > _friendLst.size())
        MsgSend(FRIEND_ON_ADDITIONAL_LOADING, this);
}

Routine FriendListCtrl::IdleState() {
    std::optional<MsgType> asked;
    while (!(asked = take(*this, {MENU_ON_FRIEND, FRIEND_HOME_ON_FRIEND})))
        co_await NextFrame{};
    const bool isGuest = asked == MENU_ON_FRIEND && AccountState::LoginType() != AccountType::VESK;
    StateChange(isGuest ? &FriendListCtrl::LeadLoginState : &FriendListCtrl::FriendState);
}

Routine FriendListCtrl::LeadLoginState() {
    _aboutFriendText->setText(PomuData::messageText(kSignInNotice));
    _header->setActive(false);
    co_await tell(_aboutFriend);
    _header->setActive(true);
    goBack();
}

Routine FriendListCtrl::FriendState() {
    // An earlier failure is put to the test, or it would keep the list shut without a word.
    if (std::exchange(_is_boot, false) || !PomuData::record("Friend") || PomuData::isApiError)
        co_await withLightLoading(PomuData::CallFriendsList(0));
    if (PomuData::isApiError)
        co_return goBack();

    readRows();
    co_await _pnlFriend->OpenEnum(_friendLst);
    while (true) {
        // `ON_CTRL_BACK` is the invitation list's, when the server is out of reach.
        const auto msg =
            takeMsg(*this, {FRIEND_ON_ADDITIONAL_LOADING, FRIEND_ON_VISIT, MENU_ON_HOME, ON_CTRL_BACK});
        if (!msg) {
            co_await NextFrame{};
        } else if (msg->id == FRIEND_ON_ADDITIONAL_LOADING) {
            co_await showMore();
        } else {
            if (msg->id == FRIEND_ON_VISIT)
                _sceneLogic->MsgSend(FRIEND_ON_VISIT, this, {_friendLst.at(senderNo(*msg))});
            break;
        }
    }
    co_await _pnlFriend->CloseEnum();
    goBack();
}

Routine FriendListCtrl::showMore() {
    const Reply<> failed;
    co_await loadNextFriendPage(failed);
    // Refreshed with the same rows, the list would ask again at once, and so on for ever.
    if (failed)
        co_return;
    readRows();
    _pnlFriend->UpdateList(_friendLst);
}

void FriendListCtrl::readRows() {
    _friendLst = PomuData::friendItemDataList();
    _hasNoFriendsSprite->setActive(_friendLst.empty());
}

void FriendListCtrl::goBack() {
    _sceneLogic->MsgSend(ON_CTRL_BACK, this);
    StateChange(STATE_INDEX_CURRENT, &FriendListCtrl::IdleState);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
