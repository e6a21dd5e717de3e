/*
 * Plays the reveal of a won item and then asks what to do with it. startUp() loads the dome and
 * the icon behind the loading screen, and the states after it follow the messages of the
 * animation, which stands still until the player taps. The result then picks one of two popups,
 * for a new item or for one gaining experience. Both end in askAndGoHome(), which stores the
 * answer as flags in PomuData for the home scene.
 */
#include "screens/lottery/goods_tuhan.h"

#include "common/components/main_audio.h"
#include "common/utils/extension_transform.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/input/input.h"
#include "home/photo/sharing.h"
#include "screens/flow.h"
#include "shell/assets/prefab_loader.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;
using Kavo::Common::Components::MainAudio;

namespace {

/// A large gain is counted in larger steps, so that it takes about this many frames.
constexpr int kCountFrames = 120;
constexpr float kEffectEnd = 0.9F;

// Gives the first entry of a list in the result; at() throws if that list is empty.
int won(const char* list) {
    return Kavo::Common::Utils::ExtensionDictionary::GetIntList(PomuData::gachaResult(), list).at(0);
}

void sound(const AudioClipPtr& clip) {
    if (clip)
        MainAudio::GetInstance().PlayOneShot(clip, 1, false);
}

} // namespace

void GoodsTuhan::onStart() {
    start(startUp());
}

Routine GoodsTuhan::startUp() {
    Sharing::offerTimeline(_btnsVeskTimeline);
    _myPropDic = PomuData::MakeMyPropInfoDic();

    Common::PrefabLoader::LoadDome(*_domeAnchor, [](SceneObject&) {});
    const PropMst::Param& row = PomuData::propDic().at(won("asset_id"));
    const auto keepIcon = [this](int, const SpritePtr& icon) {
        _imgGoodsIcon->sprite = _sprResultIcon = icon;
    };
    Main::LoadAssetBundle<Sprite>(row.iconAssetBundleName, row.iconPath, 0, false, {this, keepIcon});
    Main::MaxLoadingProgress();
    // showPrize() later uses the icon that keepIcon stores, so the sequence must not start before
    // loading is done.
    co_await Main::WaitLoadingAsset(true);

    _animSequence->setTrigger("Cut1");
    Main::MaxLoadingProgress();
    co_await NextFrame{};
    Main::FadeIn();
    StateChange(STATE_INDEX_CURRENT, &GoodsTuhan::IdleState);
}

Routine GoodsTuhan::IdleState() {
    co_await waitForMsg(this, GOODS_GACHA_ANIM_PREV_TAP);
    _tap->setActive(true);
    // Speed 0 holds the sequence at this very moment; WaitingTapState sets it to 1 again, and it
    // goes on from here.
    _animSequence->setSpeed(0);
    StateChange(&GoodsTuhan::WaitingTapState);
}

Routine GoodsTuhan::WaitingTapState() {
    co_await Until{DetectTap};
    _animSequence->setSpeed(1);
    _animTap->setTrigger("Out");
    StateChange(&GoodsTuhan::WaitingNextState);
}

bool GoodsTuhan::DetectTap() {
    return !Input::touches().empty();
}

Routine GoodsTuhan::WaitingNextState() {
    co_await waitForMsg(this, GOODS_GACHA_ANIM_TAP_2);
    _tap2->setActive(true);
    co_await waitForMsg(this, GOODS_GACHA_ANIM_END);
    StateChange(&GoodsTuhan::WaitingEndState);
}

Routine GoodsTuhan::WaitingEndState() {
    co_await Seconds{1};
    StateChange(won("is_new") == 1 ? &GoodsTuhan::ChoiceActionState : &GoodsTuhan::LevelUpNoticeState);
}

Routine GoodsTuhan::ChoiceActionState() {
    showPrize(*_imgChoiceAction, *_imgPopBackground, *_txtNewPropName);
    co_await askAndGoHome(_popTuhanChoiceAction);
}

Routine GoodsTuhan::LevelUpNoticeState() {
    showPrize(*_imgLevelup, *_imgBackground, *_txtLevelUpPropName);
    // A position of 0 or more means that the item already stands somewhere, so the panel offering
    // to place it is hidden.
    const bool isPlaced = _myPropDic.at(won("asset_id")).selectedPos >= 0;
    _pnlCanPut->setActive(!isPlaced);
    _pnlCantPut->setActive(isPlaced);
    // Started without waiting, so that the gauge fills while the popup is open and can be
    // answered.
    start(PerformLevelUp());
    co_await askAndGoHome(_popTuhanLeveup);
}

void GoodsTuhan::showPrize(Image& icon, Image& background, Text& name) const {
    icon.sprite = _sprResultIcon;
    name.setText(PomuData::propDic().at(won("asset_id")).name);
    // Otherwise the background keeps the sprite it has.
    if (_myPropDic.at(won("asset_id")).isDeluxed)
        background.sprite = _imgGreat;
}

Routine GoodsTuhan::PerformLevelUp() {
    const int from = won("prev_exp");
    const int to = won("exp");
    // A gain of 600 gives steps of 5; a gain of 60 divides to 0 and is raised to 1, without which
    // the loop would never advance.
    const int step = std::max((to - from) / kCountFrames, 1);
    int level = won("prev_level");
    sound(_audioGauge);

    // The last step is cut short, so that a level reached by the very last point is celebrated too.
    for (int count = from; count < to + step; count += step) {
        // From 0 to 251 the step is 2, so the count goes from 250 to 252 and min() shows 251. Two
        // levels passed in one step give a single effect.
        if (const int shown = showExperience(std::min(count, to)); shown > level) {
            level = shown;
            _levelUpEffect->setActive(true);
            // The count stands still while the effect plays.
            co_await Until{
                [&] { return _levelUpEffect->require<Animator>().state().normalizedTime > kEffectEnd; }};
            _levelUpEffect->setActive(false);
        }
        co_await NextFrame{};
    }
    sound(_audioLVUP);
}

int GoodsTuhan::showExperience(int exp) {
    const PropExpInfo progress = PomuData::GetPropExpInfo(exp);
    _txtLevel->setText(std::to_string(progress.level));
    Kavo::Common::Utils::ExtensionTransform::SetLocalScaleX(_imgExpGauge->transform(), progress.exp_percent);
    return progress.level;
}

void GoodsTuhan::OnClickTimeline(Popup& popup) {
    // Counts only while the popup waits for an answer, and a later press cannot take the wish
    // back.
    _wantsToPost = _wantsToPost || popup.isWaiting();
    popup.OnClickBtnCancel();
}

Routine GoodsTuhan::askAndGoHome(Handle<Popup> popup) {
    const Reply<int> answer;
    co_await popup->OpenEnum({}, {}, answer);
    if (_wantsToPost) {
        // Posted while the popup is still open; a failure merely skips the confirmation, and the
        // way home goes on.
        co_await withLightLoading(PomuData::CallTimeLineGachaApi(won("asset_id")));
        if (!PomuData::isApiError)
            co_await Main::AlertPopupYes(MessageCode::POST_TIMELINE);
    }

    // A prize from the treasure box never leads to the lottery that costs candy.
    PomuData::setIsGoodsPutMode(answer.is(Popup::BTN_YES));
    PomuData::setIsGachaRetry(!answer.is(Popup::BTN_YES) && !PomuData::isAdGacha());
    // Cleared after the line above has read it, so that the next lottery does not pass for one
    // from the treasure box.
    PomuData::setIsAdGacha(false);

    co_await popup->CloseEnum();
    MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
    changeScene(Const::ASSET_BUNDLE_HOME, Const::SCENE_HOME);
}

} // namespace Kavo::Pomu::App::Home::Cpnt
