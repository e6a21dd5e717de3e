/*
 * Builds the lottery: the popup with the machine, the question that confirms a draw, and the
 * notice for too little candy. The buttons of the main popup send their messages to TuhanCtrl,
 * which gets handles to the windows and to the texts for price and candy. Home and the controller
 * are introduced to each other before the widgets are made.
 */
#include "scenes/home/home_screens.h"
#include "scenes/kit/celebration.h"
#include "screens/lottery/tuhan_ctrl.h"
#include "screens/web/web_view_ctrl.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Ctrl::TuhanCtrl;

namespace {

/// The machine, with a few of its prizes floating about it.
void shopWindow(Node parent) {
    // Item ids with their offsets from the centre, two on each side of the machine.
    constexpr std::pair<int, Vec2> kPrizes[] = {
        {300010001, {-146, 72}}, {300030001, {146, 72}}, {300110001, {-140, -66}}, {300100001, {140, -66}}};
    const auto display = group(parent, "Display").height(290);
    skin(display, "plate", Theme::kPaleRose);
    sunburst(display, 290);
    sway(picture(display, "lottery_machine"), 2, 2.4F);
    // The period grows before each use, giving 1.95, 2.2, 2.45 and 2.7, so the prizes don't bob in
    // step.
    for (float period = 1.7F; const auto& [id, place] : kPrizes)
        bob(likeness(display, id, 100).at(kCenter, place), {0, 5}, period += 0.25F);
}

} // namespace

void buildLottery(const HomeStage& stage) {
    auto& lottery = stage.logic.add<TuhanCtrl>();
    stage.home._tuhanCtrl = lottery;
    lottery._sceneLogic = stage.home;
    lottery._webViewCtrl = stage.webView;

    const auto window = popup(stage.ui, "Lottery",
                              {.title = "Lottery",
                               .tone = Tone::Butter,
                               .height = 610,
                               .close = send(lottery, GACHA_ON_CLOSE).orBackKey()});
    lottery._popTuhan = window;
    shopWindow(window);
    label(window, "A toy in every capsule. Doubles level up!", {.look = Theme::kBody});
    const auto draw =
        button(window, "Draw", send(lottery, GACHA_ON_CLICK, 0), {.bulk = Bulk::Large}).width(330);
    // The price sits inside the draw button and pulses with it. It reads 0 until the text is set
    // through this handle.
    lottery._txtPriceNum = amount(pulse(draw, 0.02F), "candy", "0", Theme::kTitle);
    button(window, "Goods and odds", send(lottery, GACHA_ON_GOODS_LIST), {Tone::Cream, Bulk::Small, "list"});

    const auto confirm =
        question(stage.ui, "LotteryConfirm",
                 {.title = "Feeling lucky?",
                  .tone = Tone::Butter,
                  .icon = "lottery",
                  .message = "Spend this much candy on one capsule?",
                  .choices = {{"No", answer(kNo)}, {"Yes", answer(kYes).sounding("candy")}}});
    lottery._popTuhanAlert = confirm;
    // This is the amount that "this much candy" in the question refers to.
    lottery._txtCandyNum = amount(confirm, "candy");

    lottery._popNotEnoughCandy = tooLittleCandy(stage, "LotteryShort");
}

} // namespace Scenes
