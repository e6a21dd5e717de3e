#include "screens/friends/friend_home.h"

#include "data/const.h"
#include "data/pomu_data.h"
#include "home/food/food_objects.h"
#include "screens/flow.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"
#include "shell/pomu_utils.h"

namespace Kavo::Pomu::App::FriendHome {

using namespace Engine;
using Common::PrefabLoader;

namespace {

void reveal(SceneObject& object) {
    object.setActive(true);
}

void goHome() {
    changeScene(Const::ASSET_BUNDLE_HOME, Const::SCENE_HOME);
}

} // namespace

void FriendHome::visit(FriendListItemData who) {
    PomuData::setCurrentFriendInfo(std::move(who));
    changeScene(Const::ASSET_BUNDLE_FRIEND_HOME, Const::SCENE_FRIEND_HOME);
}

void FriendHome::onLateUpdate() {
    Common::PomuUtils::AdjustDomePos(*_domeTran, 0);
}

Routine FriendHome::Start() {
    const FriendListItemData host = PomuData::currentFriendInfo().value();
    co_await PomuData::CallFriendHomeApi(host.userId);
    // The store still holds the dome of the last visit, which is somebody else's.
    if (PomuData::isApiError)
        co_return goHome();

    AssetBundles::AssetBundleManager::setDummyTotal(kExpectedDownloads);
    co_await Init(host);
    co_await _foodCtrl->Init(host.userId);
    co_await _friendListCtrl->Init();
    Main::MaxLoadingProgress();
    co_await Main::WaitLoadingAsset(true);
    co_await NextFrame{};

    PrefabLoader::AnimateAll(_motionPrefabDic);
    StateChange(STATE_INDEX_GLOBAL, &FriendHome::GlobalState);
    StateChange(STATE_INDEX_CURRENT, &FriendHome::IdleState);
    Main::MaxLoadingProgress();
    Main::FadeIn();
}

Routine FriendHome::Init(FriendListItemData host) {
    _view = {*_cam, *_domeTran};
    _touchCpn->SetCallback({this, &FriendHome::OnTouch}, false);
    _touchCpn->setEnabled(false); // Touches made while loading would be played back afterwards.

    _iconCpn->Setup(host);
    _txtName->setText(host.name);
    if (_balloon)
        _balloon->sprite = Common::Ctrl::FriendListCtrl::balloonOf(host.favorite);

    PrefabLoader::LoadFriendDome(*_domeTran, {});
    if (PomuData::friendHasTreasureBox())
        PrefabLoader::LoadTreasureBox(*_domeTran, &reveal);
    co_await Main::WaitLoadingAsset(false);
    PrefabLoader::LoadFriendMotionPrefabs(*_domeTran, _motionPrefabDic);
    co_await Main::WaitLoadingAsset(false);
}

Routine FriendHome::GlobalState() {
    while (true) {
        SkipGlobalMsg();
        co_await NextFrame{};
    }
}

Routine FriendHome::IdleState() {
    _touchCpn->Reset();
    _touchCpn->setEnabled(true);
    while (true) {
        DispatchMsg(std::bind_front(&FriendHome::hearWhileIdle, this));
        co_await NextFrame{};
    }
}

bool FriendHome::hearWhileIdle(const GameMsg& msg) {
    switch (msg.id) {
    case ON_TOUCH: performTouch(msg.ExInfos); return true;
    case FRIEND_HOME_ON_FRIEND: handOver(*_friendListCtrl, msg); return true;
    case HOME_ON_FOOD:
    case FRIEND_HOME_ON_FOOD_CHARGE:
        handOver(*_foodCtrl, {FRIEND_HOME_ON_FOOD_CHARGE, msg.Notifer});
        return true;
    case FRIEND_HOME_ON_HOME: goHome(); return true;
    default: return false;
    }
}

void FriendHome::handOver(GameEntity& controller, const GameMsg& msg) {
    controller.MsgSend(msg);
    StateChange(&FriendHome::WaitingCtrlState);
}

Routine FriendHome::WaitingCtrlState() {
    _touchCpn->setEnabled(false);
    while (true) {
        const auto msg = takeMsg(*this, {FRIEND_ON_VISIT, ON_CTRL_BACK});
        if (msg && msg->id == ON_CTRL_BACK)
            co_return StateChange(PrevState());
        if (msg)
            visit(msg->ExInfos[0].as<FriendListItemData>());
        co_await NextFrame{};
    }
}

void FriendHome::OnTouch(int event, Vec3 position, float zoom) {
    MsgSend(ON_TOUCH, this, {event, position, zoom});
}

void FriendHome::performTouch(const Common::DomeView::Gesture& gesture) {
    _view.pan(gesture);
    const auto tap = Common::DomeView::tapOf(gesture);
    const SceneObject* hit = tap ? _view.objectAt(*tap, 1 << Const::LAYER_PROP_NO) : nullptr;
    if (hit && hit->get<Common::Cpnt::FoodObjCpn>())
        MsgSend(HOME_ON_FOOD, this);
}

} // namespace Kavo::Pomu::App::FriendHome
