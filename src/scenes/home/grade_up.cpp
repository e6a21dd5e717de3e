/*
 * Builds the celebration shown when goods become deluxe. It has two halves: a small scene with its
 * own camera, creatures and sunburst, and a popup sheet with the name, two comments and the
 * pictures before and after. Both are tied together by one controller, which also gets the stage's
 * dimmer.
 */
#include "data/const.h"
#include "scenes/goods_parts.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/framing.h"
#include "screens/lottery/goods_grade_up_ctrl.h"

namespace Scenes {

using Kavo::Pomu::App::Const;
using Kavo::Pomu::App::Home::Ctrl::GoodsGradeUpCtrl;

namespace {

/// The creature is drawn over the dimmer and under the popup, in the upper half of the screen.
void spotlight(const HomeStage& stage, GoodsGradeUpCtrl& scene) {
    constexpr float kUnit = 88;
    constexpr Engine::Vec3 kFeet{0, 1.6F, 0};
    SceneObject& cast = stage.root.createChild("GradeUp");
    // The whole cast starts switched off, so neither its camera nor its lights do anything until
    // it is needed.
    cast.setActive(false);
    auto& camera = cast.createChild("Camera").add<Engine::Camera>();
    // Halfway between the two depths puts the picture over the one and under the other: for depths
    // of 10 and 20 it would be 15.
    camera.depth = (kUiDepth + kPopupDepth) / 2;
    // Keeps this camera to the creatures' layers; otherwise it would draw the rest of the scene a
    // second time over the screen.
    camera.layerMask = Const::LAYER_MASK_EX_TOP_CHARA;
    scene._camSwitchCpn = cast.add<Kavo::Common::Components::CameraSwitchCpn>();
    scene._camSwitchCpn->_cams = {camera};
    scene._topExRoot = cast.createChild("Creatures");
    scene._topExRoot->transform().setLocalPosition(kFeet);

    const auto lights = canvas(cast, "Lights", camera);
    lights->isBackdrop = true;
    keepScale(camera, kUnit);
    sunburst(lights, 640, Theme::kSky).at(kCenter, {0, 150});
    // This sound goes with the lights and the fanfare with the sheet, so each is heard when its
    // own half appears.
    soundWhenShown(lights, "treasure");
}

} // namespace

void buildGradeUp(const HomeStage& stage) {
    auto& scene = stage.logic.add<GoodsGradeUpCtrl>();
    stage.home._goodsGradeUpCtrl = scene;
    scene._sceneLogic = stage.home;
    scene._grayCnp = stage.dimmer;
    spotlight(stage, scene);

    const auto screen = sheet(stage.top, "GoodsGradeUp");
    scene._popGoodsGradeUp = screen;
    soundWhenShown(screen, "fanfare");
    // The panel sits below the centre, which leaves the upper half to the creatures.
    const auto window = popIn(panel(screen).at(kCenter, {0, -205}));
    // Room for the ribbon, which lies over the panel's top edge.
    window->padding.top = 46;
    scene._txtGoodsName = ribbon(window, "", Tone::Butter).on(kTop);
    // Comment 0 stands above the pictures and comment 1 below them.
    scene._txtComment[0] = label(window, "", {.look = Theme::kHeading});
    const auto [plain, deluxe] = beforeAndAfter(window, 120);
    deluxe.ground->sprite = sprite("card_deluxe");
    sway(icon(deluxe, "crown", 48).on(kTopRight));
    scene._imgGoodsIcons = {plain, deluxe};
    scene._txtComment[1] = label(window, "", {.look = Theme::kBody});
    choices(window, okay("Hooray!"));
    confetti(screen);
}

} // namespace Scenes
