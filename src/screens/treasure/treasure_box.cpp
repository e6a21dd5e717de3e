/*
 * Runs the box as states that hand over to one another. IdleState decides in each frame whether
 * the box shows and waits for HOME_ON_TREASURE, AdPopState puts the offer, and showAdState trades
 * the video for a prize. Candy, refusal and failure lead back through giveBack, while another
 * prize leaves for a different scene. What shows depends on the draw made in Init, on the box that
 * the loader hands to keepBox, and on a loaded video.
 */
#include "screens/treasure/treasure_box.h"

#include "common/components/main_audio.h"
#include "common/utils/debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "home/dome/treasure_obj_cpn.h"
#include "screens/flow.h"
#include "screens/treasure/video_exchange.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;
using Kavo::Common::Utils::ExtensionDictionary;

namespace {

/// One visit in so many brings the box.
constexpr int kOdds = 4;
constexpr int kOfferMessage = 601001;

Device::RewardVideo& video() {
    return *Device::services().rewardVideo;
}

void loadVideo() {
    video().load(Const::TREASURE_AD_UNIT_ID);
}

// Goes by the first prize alone. The list must hold one, so this is asked only after the server
// has paid.
bool isPrizeCandy() {
    const int prize = ExtensionDictionary::GetIntList(PomuData::gachaResult(), "asset_id").at(0);
    Debug::Log(std::to_string(prize));
    return prize == Const::ASSET_CANDY;
}

} // namespace

Routine AdmobCtrl::Init() {
    PrefabLoader::LoadAdTreasureBox(*_domeTran, {this, &AdmobCtrl::keepBox});
    co_await Main::WaitLoadingAsset(false);
    loadVideo();
    video().closed.connect(this, &loadVideo); // A video that was shown is used up.

    const int draw = Random::range(0, kOdds);
    Debug::Log(fmt::format("宝箱抽選:{}", draw));
    _hasTreasure = draw == 0;
    if (_hasTreasure)
        Debug::Log("宝箱所持");
    co_await NextFrame{};
}

// The loader calls this with the box. Until then `_treasureBox` is empty, which IdleState and
// expressionShowAd test for.
void AdmobCtrl::keepBox(SceneObject& box) {
    _treasureBox = box;
    box.setName(Const::TREASURE_PREFAB_NAME);
    box.getOrAdd<Collider>();
    box.getOrAdd<Cpnt::TreasureObjCpn>();
}

bool AdmobCtrl::expressionShowAd() const {
    const auto refuse = [](const char* reason) {
        Debug::Log(reason);
        return false;
    };
    if (!_treasureBox)
        return refuse("宝箱読み込み失敗");
    // A box that already shows stays allowed, even with the limit reached or no video loaded, so
    // this comes before those two tests.
    if (_treasureBox->activeSelf())
        return true;
    if (PomuData::AdGachaLimit() <= 0)
        return refuse("ガチャリミットに到達");
    return video().isLoaded() || refuse("ビデオの読み込みが終わってない");
}

void AdmobCtrl::HideTreasurebox() {
    if (!_treasureBox || !_treasureBox->activeSelf())
        return;
    _treasureBox->setActive(false);
    // Noted only for a box that was showing, so ShowTreasurebox cannot bring out one that was
    // hidden anyway.
    _isPutAway = true;
}

void AdmobCtrl::ShowTreasurebox() {
    // The note is used up even when the box may not return, for instance because the limit was
    // reached meanwhile. A second call then does nothing.
    if (std::exchange(_isPutAway, false) && expressionShowAd())
        _treasureBox->setActive(true);
}

Routine AdmobCtrl::IdleState() {
    while (!take(*this, {HOME_ON_TREASURE})) {
        // The flag `isCheckedAd` comes last in the second condition, so it is set only once a box,
        // a won draw and a loaded video have come together. After that this loop can only hide the
        // box, until the flag is cleared elsewhere.
        if (_treasureBox && !video().isLoaded())
            _treasureBox->setActive(false);
        else if (_treasureBox && _hasTreasure && !std::exchange(PomuData::isCheckedAd, true))
            _treasureBox->setActive(expressionShowAd());
        co_await NextFrame{};
    }
    StateChange(&AdmobCtrl::AdPopState);
}

Routine AdmobCtrl::AdPopState() {
    _txtReward->setText(PomuData::messageText(kOfferMessage));
    const Reply<int> answer;
    co_await ask(_popShowReward, answer);
    if (answer.is(Kavo::Common::UI::UiPopupCpn::BTN_YES))
        StateChange(&AdmobCtrl::showAdState);
    else
        giveBack();
}

Routine AdmobCtrl::showAdState() {
    // The box is spent once its video begins, however that ends.
    const Lifetime listening;
    video().opened.connect(listening, [this] { _treasureBox->setActive(false); });

    const Reply<int> candy;
    co_await exchangeVideo(Const::AD_TYPE_GACHA, _uiWaitingCpn, candy);
    // An unset reply means that nothing was paid. It is tested first, so that the prize is read
    // only after a payment.
    if (candy && !isPrizeCandy()) {
        co_await openCapsule();
        StateChange(&AdmobCtrl::IdleState);
        co_return;
    }
    if (candy) {
        Kavo::Common::Components::MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
        co_await announceCandy(*candy);
    }
    giveBack();
}

// An ordinary function and no coroutine: the labels are filled at the call, and the caller awaits
// the popup's routine.
Routine AdmobCtrl::announceCandy(int candy) {
    _txtGetCandy[0]->setText("キャンディを手に入れた。");
    _txtGetCandy[1]->setText(std::to_string(candy));
    _txtGetCandy[2]->setText("宝箱から");
    return tell(_popGetCandy);
}

Routine AdmobCtrl::openCapsule() {
    co_await Main::AlertPopupYes(MessageCode::AD_TREASURE_GACHA);
    // Set only here, on the way to the result scene, which clears it again.
    PomuData::setIsAdGacha(true);
    Kavo::Common::Components::MainAudio::GetInstance().Play(Const::TUHAN_BGM_NO2, true);
    changeScene(Const::ASSET_BUNDLE_GOODS_TUHAN, Const::SCENE_GOODS_TREASURE);
}

void AdmobCtrl::giveBack() {
    _sceneLogic->MsgSendGlobal(ON_CTRL_BACK, this);
    StateChange(&AdmobCtrl::IdleState);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
