/*
 * Builds what stays on the home screen: the banner strip, the counters for candy and jewels, and
 * the present button. The widgets are stored in the home scene itself, and the banner gets a
 * controller of its own that knows the header.
 */
#include "scenes/home/home_screens.h"
#include "screens/web/ad_generation_ctrl.h"

namespace Scenes {

void buildHeader(const HomeStage& stage) {
    Home& home = stage.home;
    const auto header = group(stage.hud, "Header");
    home._pnlHeader = header;

    // What shows until the banner page has come, and in the tutorial.
    const auto strip = picture(header, "backdrops/banner").size(kFill, bannerHeight()).at(kTop);
    // The picture is stretched to the full width at the banner's height, and taps on it do not
    // pass through to the dome.
    strip->keepsAspect = false;
    strip->blocksPointer = true;
    picture(strip, "logo").size(170, 68).at(kCenter);
    auto& banner = stage.logic.createChild("Banner").add<Kavo::Pomu::App::Common::Ctrl::AdGenerationCtrl>();
    banner._header = header;
    home._adGenerationCtrl = banner;

    const auto purse = row(header, {.padding = {.left = Theme::kMargin, .right = Theme::kMargin}})
                           .at(kTop, {0, bannerHeight() + Theme::kGap});
    const auto candy = counter(purse, "candy", sendGlobal(home, HOME_ON_CHARGE_CANDY)).named("Candy");
    spacer(purse);
    // No press is given for jewels, unlike candy, whose add button leads to the shop and is locked
    // in the tutorial.
    home._txtGem = counter(purse, "jewel").named("Jewels");
    home._txtGold = candy;
    home._effGoldCountUp = sparkles(candy).hidden();
    stage.lockInTutorial(candy.addButton);

    // Placed in the HUD and not in the header, so it can be hidden under popups while the counters
    // stay.
    const auto presents = roundButton(stage.hud, "gift", send(home, HOME_ON_PRESENT), {.bulk = Bulk::Large})
                              .named("Presents")
                              .at(kBottomRight, Vec2(Theme::kMargin + 4));
    home._btnPresentBox = presents;
    home._imgPresentNotice = pulse(mark(presents, "notice"), 0.1F).hidden();
    stage.hideUnderPopups(presents);
    stage.lockInTutorial(presents);
    home._audioTapChara = effect("tick");
}

} // namespace Scenes
