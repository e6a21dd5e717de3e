/*
 * Runs the dome shop: a tapped row is kept in _poolDomeData, and the states for buying and for
 * moving in work on that copy. A purchase goes straight on to the offer to move in, and every
 * other outcome returns to the list. Moving in asks the server first, then updates the local dome
 * id and the list, and only then swaps the models in the running scene. That order matters,
 * because rebuildDome reads the new id from PomuData.
 */
#include "screens/shops/dome_shop.h"

#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/core/text.h"
#include "home/food/food_objects.h"
#include "home/home.h"
#include "screens/flow.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Common::PrefabLoader, Kavo::Common::UI::UiPopupCpn;

Routine DomeShopCtrl::Init() {
    _pnlDomeShop->Setup();
    _domeSprDic = PrefabLoader::MakeDomeSprDic(_domeSprDic);
    // The table outlives the controller, so a later visit to the scene waits only if icons are
    // still lacking.
    if (_domeSprDic->size() < PomuData::domeDic().size())
        co_await Main::WaitLoadingAsset(false);
}

// Builds the list afresh on each call, so that it follows a purchase or a move. A dome whose icon
// is not in the table keeps the sprite it was made with.
std::vector<DomeIconsItemData> DomeShopCtrl::rows() {
    std::vector<DomeIconsItemData> domes = PomuData::MakeDomeItemDataList();
    for (DomeIconsItemData& dome : domes) {
        if (const SpritePtr* icon = _domeSprDic->find(dome.domeId))
            dome.sprIcon = *icon;
    }
    return domes;
}

Routine DomeShopCtrl::IdleState() {
    co_await waitForMsg(this, MENU_ON_DOME);
    StateChange(&DomeShopCtrl::DomeShopState);
}

Routine DomeShopCtrl::DomeShopState() {
    co_await _pnlDomeShop->OpenEnum(rows());
    SkipMsg(); // The second half of a double tap.

    std::optional<Kavo::Common::Game::GameMsg> msg;
    while (!(msg = takeMsg(*this, {DOME_SHOP_ON_CLICK, DOME_SHOP_ON_CLOSE})))
        co_await NextFrame{};

    if (msg->id == DOME_SHOP_ON_CLICK) {
        // Copied out of the message, which ends with this state, while the next states still need
        // the row.
        _poolDomeData = msg->ExInfos[0].as<DomeIconsItemData>();
        StateChange(_poolDomeData.isPossession ? &DomeShopCtrl::DomeSettingState
                                               : &DomeShopCtrl::DomeBuyState);
    } else {
        co_await _pnlDomeShop->CloseEnum();
        _sceneLogic->MsgSend(ON_CTRL_BACK, this);
        StateChange(&DomeShopCtrl::IdleState);
    }
}

Routine DomeShopCtrl::DomeBuyState() {
    _sprDomeBuy->sprite = _poolDomeData.sprIcon;
    _txtDomeBuyName->setText(_poolDomeData.name);
    _txtDomeBuyPrice->setText(withThousands(_poolDomeData.price));
    const Reply<int> answer;
    co_await _popDomeBuy->OpenEnum({}, {}, answer);

    // The list is the way back unless something below says otherwise, so a refusal and a failed
    // call both end there.
    State<DomeShopCtrl> next = &DomeShopCtrl::DomeShopState;
    // A price equal to the balance passes: 500 gold buys a dome at 500.
    if (answer.is(UiPopupCpn::BTN_YES) && _poolDomeData.price > PomuData::gold()) {
        next = &DomeShopCtrl::NotEnoughGoldState;
    } else if (answer.is(UiPopupCpn::BTN_YES)) {
        co_await withLightLoading(PomuData::CallDomeBuyApi(_poolDomeData.lineupId));
        if (!PomuData::isApiError) {
            // Refreshes the list behind the popup. _poolDomeData keeps its old ownership flag, but
            // DomeSettingState does not read it.
            _pnlDomeShop->UpdateList(rows());
            co_await _toastCpn->ShowEnum("購入しました");
            next = &DomeShopCtrl::DomeSettingState;
        }
    }
    _popDomeBuy->Close();
    StateChange(next);
}

Routine DomeShopCtrl::NotEnoughGoldState() {
    const Reply<int> answer;
    co_await ask(_popNotEnoughCandy, answer);
    // The request goes to the global queue, and this shop returns to its own list without waiting
    // for an answer.
    if (answer.is(UiPopupCpn::BTN_YES))
        _sceneLogic->MsgSendGlobal(HOME_ON_CHARGE_CANDY, this);
    StateChange(&DomeShopCtrl::DomeShopState);
}

Routine DomeShopCtrl::DomeSettingState() {
    _sprDomeSetting->sprite = _poolDomeData.sprIcon;
    _txtDomeSettingName->setText(_poolDomeData.name);
    const Reply<int> answer;
    co_await _popDomeSetting->OpenEnum({}, {}, answer);
    if (answer.is(UiPopupCpn::BTN_YES))
        co_await moveIn();
    _popDomeSetting->Close();
    StateChange(&DomeShopCtrl::DomeShopState);
}

Routine DomeShopCtrl::moveIn() {
    co_await withLightLoading(PomuData::CallDomeUpdateApi(_poolDomeData.domeId));
    if (PomuData::isApiError)
        co_return;
    // Set only once the server has agreed, and before rows() and rebuildDome.
    PomuData::setDomeId(_poolDomeData.domeId);
    _pnlDomeShop->UpdateList(rows());
    co_await rebuildDome();
    // The server has moved the player already, so a dome that is half there must be loaded afresh.
    const Reply<bool> failed;
    co_await PrefabLoader::CheckLoadingError(failed);
    if (!*failed)
        co_await _toastCpn->ShowEnum("設置しました");
}

Routine DomeShopCtrl::rebuildDome() {
    // Both references are used across the waits below, so the scene must outlive this routine.
    Home& home = *_sceneLogic;
    SceneObject& dome = home.domeTran();
    PrefabLoader::LoadDome(dome, {home, [&home](SceneObject& model) {
                                      // The old background goes only when its successor has
                                      // arrived, so the dome does not stand empty while loading.
                                      if (const auto old = home.domeBgTran())
                                          old->destroy();
                                      home.setDomeBgTran(model);
                                  }});
    co_await Main::WaitLoadingAsset(false);

    // The old footprints are unloaded before the same list is filled for the new dome.
    PrefabLoader::UnLoadGameObject(home.footPrintLst());
    PrefabLoader::LoadMotionPrefabs(dome, home.motionPrefabDic());
    PrefabLoader::LoadFootPrint(dome, home.footPrintLst());
    // Nothing below may run earlier: the animations need the motion prefabs loaded just above.
    co_await Main::WaitLoadingAsset(false);
    co_await NextFrame{};
    PrefabLoader::AnimateAll(home.motionPrefabDic());
    co_await NextFrame{};

    // Relative to the dome, which may be panned.
    const Vec3 origin = dome.transform().position();
    // With the dome panned to x = 2 and an offset of 1, the bowl lands at x = 3. A dome without a
    // bowl is left as it is.
    if (const auto* bowl = dome.getInChildren<Common::Cpnt::FoodObjCpn>())
        bowl->transform().setPosition(origin + PomuData::domeParam().food01);
    SceneObject* box = dome.find(Const::TREASURE_PREFAB_NAME);
    // The box moves only if the dome has one and a position is known for the current dome id.
    if (const auto place = PrefabLoader::adBoxPosition(PomuData::domeId()); box && place)
        box->transform().setPosition(origin + *place);
}

} // namespace Kavo::Pomu::App::Home::Ctrl
