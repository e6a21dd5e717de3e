/*
 * Builds the offer to watch a video for a treasure, and the popup with the candy won. AdmobCtrl
 * gets both, along with the dome and the waiting cover.
 */
#include "screens/treasure/treasure_box.h"

#include "scenes/home/home_screens.h"

namespace Scenes {

void buildTreasureBox(const HomeStage& stage) {
    // Photo mode shares this controller and may have added it already; a plain add could leave
    // two.
    auto& box = stage.logic.getOrAdd<Kavo::Pomu::App::Common::Ctrl::AdmobCtrl>();
    stage.home._admobCtrl = box;
    box._sceneLogic = stage.home;
    box._domeTran = stage.world.dome;
    box._uiWaitingCpn = stage.waitingCover;

    const auto offer =
        question(stage.ui, "TreasureOffer",
                 {.title = "Treasure!",
                  .tone = Tone::Butter,
                  .choices = {{"Not now", answer(kNo)}, {"Watch", answer(kYes), {}, "video"}}});
    box._popShowReward = offer;
    // The offer is made without a message, and the controller fills in the text.
    box._txtReward = offer->_txtMsg;
    sway(icon(offer, "treasure", 130));
    soundWhenShown(offer, "treasure");

    const auto found = question(stage.ui, "TreasureCandy",
                                {.title = "Treasure!",
                                 .tone = Tone::Butter,
                                 .message = "The box was full of candy!",
                                 .choices = okay()});
    box._popGetCandy = found;
    prize(found, "candies", "candy");
    // Made in the order 2, 1, 0, so the amount at index 1 lies between the two captions.
    box._txtGetCandy[2] = label(found, "", {.look = Theme::kCaption});
    box._txtGetCandy[1] = amount(found, "candy", "0", Theme::kBanner);
    box._txtGetCandy[0] = label(found, "", {.look = Theme::kCaption});
}

} // namespace Scenes
