/*
 * Holds the states that greet the player: the bonus, the food warning and the advert. Each takes
 * the current slot and ends by changing to IdleState, which looks again for what is due, so they
 * appear one after another. Messages from buttons and from the web page steer them.
 */
#include "data/const.h"
#include "data/pomu_data.h"
#include "engine/render/particle_emitter.h"
#include "home/home.h"
#include "shell/messages.h"
#include "shell/prefs.h"
#include "shell/web_page.h"

namespace Kavo::Pomu::App::Home {

using namespace Engine;

namespace {

constexpr double kBonusDelay = 0.2;
/// A large bonus is counted in about this many steps.
constexpr int kCountSteps = 240;
constexpr double kSparkleSeconds = 2;
constexpr int kAdvertPatienceSeconds = 3;

} // namespace

Routine Home::GetCandyState() {
    co_await Seconds{kBonusDelay};
    _txtGetCandy->setText(std::to_string(PomuData::bonusGold()));
    // Marks count from 1, so level 2 lights the second alone, and a level outside 1 to 3 lights
    // none.
    for (int level = 1; const Object& mark : _objCandyLevel)
        mark->setActive(level++ == PomuData::bonusLevel());
    co_await _popGetCandy->OpenEnum({}, {}, [](int) {});

    // The count-up reads the bonus before its first wait, so it has to start, and gets a frame to
    // do so, before ClearBonus. The bonus must be cleared before IdleState, which would otherwise
    // come straight back here.
    start(PerformGoldUp());
    co_await NextFrame{};
    _popGetCandy->Close();
    PomuData::ClearBonus();
    co_await NextFrame{};
    tellTutorial(TUTORIAL_NEXT);
    _pnlHeader->setActive(true);
    StateChange(&Home::IdleState);
}

Routine Home::PerformGoldUp() {
    _effGoldCountUp->setActive(true);
    const int bonus = PomuData::bonusGold();
    const int total = PomuData::gold();
    // A bonus of 1000 gives steps of 4, and one of 100 steps of 1. Without the minimum, a bonus
    // under 240 would give step 0 and an endless loop.
    const int step = std::max(bonus / kCountSteps, 1);
    for (int value = std::max(total - bonus, 0); value < total; value += step) {
        _txtGold->setText(std::to_string(value));
        co_await NextFrame{};
    }
    // The last step can pass the total, so the exact figure is written here.
    _txtGold->setText(std::to_string(total));

    co_await Seconds{kSparkleSeconds};
    for (ParticleEmitter* sparkles : _effGoldCountUp->getAllInChildren<ParticleEmitter>())
        sparkles->stop();
    // Stopped emitters send out nothing new; this wait lets the particles already in the air fade
    // before the object is hidden.
    co_await Seconds{kSparkleSeconds};
    _effGoldCountUp->setActive(false);
}

Routine Home::NoticeFoodAmountState() {
    _foodAlertTxt->setText("えさがなくなってしまいます。\n補充しましょう");
    co_await _popFoodAlert->OpenEnum();
    std::optional<MsgType> choice;
    while (!(choice = take(*this, {HOME_ON_MENU_CLOSE, HOME_ON_FOOD})))
        co_await NextFrame{};

    co_await _popFoodAlert->CloseEnum();
    StateChange(&Home::IdleState);
    // IdleState takes this message and opens the food panel.
    if (choice == HOME_ON_FOOD)
        MsgSend(HOME_ON_FOOD, this);
}

PageMargins Home::advertMargins() {
    return PageMargins::centred(8, 30);
}

Routine Home::ShowAdState() {
    const Handle adWebView =
        loadPage(*this, {.url = Const::AD_POPUP_URL,
                         .margins = advertMargins(),
                         .onLoaded = {this, &Home::OnFinishWebPageLoading},
                         .onError = {this, [this] { MsgSend(HOME_ON_CLOSE_AD, this); }}});
    _uiWaitingCpn->beginWaiting();
    // Patience is counted in frames, so it follows the frame rate in use: at 30 a second it would
    // be 90 frames.
    const int limit =
        kAdvertPatienceSeconds * (PowerSavePrefs::isON() ? Const::SAVE_FRAME_RATE : Const::FRAME_RATE);
    std::optional<MsgType> heard;
    for (int frame = 0; frame < limit && !(heard = take(*this, {HOME_ON_SHOW_AD, HOME_ON_CLOSE_AD})); ++frame)
        co_await NextFrame{};
    _uiWaitingCpn->endWaiting();

    // A timeout leaves this empty, and a load error or an opening header screen gives
    // HOME_ON_CLOSE_AD. Both skip the popup and go on to destroy the page.
    if (heard == HOME_ON_SHOW_AD) {
        co_await _popAd->OpenEnum();
        adWebView->setVisible(true);
        while (!take(*this, {HOME_ON_CLOSE_AD}))
            co_await NextFrame{};
        adWebView->setVisible(false);
        co_await _popAd->CloseEnum();
    }
    if (adWebView)
        adWebView->destroy();
    StateChange(&Home::IdleState);
}

} // namespace Kavo::Pomu::App::Home
