/*
 * Sets up the stage of the home scene: the controllers on `logic`, the dome world and the widgets
 * that several screens use. The constructor's body then hands these to Home, whose fields the
 * build functions go on filling. The other methods register controls with the tutorial or tie them
 * to the popups' dimmer.
 */
#include "scenes/home/home_stage.h"

#include "home/food/food_ctrl.h"
#include "home/tutorial/tutorial_ctrl.h"
#include "screens/web/web_view_ctrl.h"

namespace Scenes {

float bannerHeight() {
    return Theme::kBannerHeight * Ui::Canvas::screenArea().height / Ui::Canvas::kDesignSize.y;
}

HomeStage::HomeStage(SceneObject& scene)
    : Stage(scene),
      root(scene),
      logic(scene.createChild("SceneLogic")),
      world(scene, "home"),
      home(logic.add<Home>()),
      food(logic.add<FoodCtrl>()),
      tutorial(logic.add<TutorialCtrl>()),
      // An object has room for one web view, and the advert's is on `logic`.
      webView(logic.createChild("WebPage").add<WebViewCtrl>()),
      hud(group(ui, "Hud")),
      dimmer(dimmerOf(ui)),
      toast(Scenes::toast(ui)),
      waitingCover(Scenes::waitingCover(ui)) {
    logic.add<Kavo::Common::Game::GameMst>();
    home._domeTran = world.dome;
    home._touchCpn = world.touch;
    home._cam = world.camera;
    home._camUi = camera;
    home._camPop = topCamera;
    home._uiWaitingCpn = waitingCover;
    home._foodCtrl = food;
    home._tutorialCtrl = tutorial;
    home._webViewCtrl = webView;
    // One slot per stop: Confirm is 3, so there are four. setTutorialStop writes by index and
    // doesn't grow the list.
    tutorial._showArrowAnchors.resize(static_cast<std::size_t>(TutorialStop::Confirm) + 1);
}

void HomeStage::hideUnderPopups(Node control) const {
    animate(control, [&fade = control.add<Ui::Group>(), shade = dimmer](SceneObject&, float) {
        const SceneObject& veil = shade->object();
        // The control fades as the dimmer darkens: at half of kDimmer's alpha it is at 0.5, at
        // full alpha it is gone.
        fade.alpha = veil.activeSelf() ? 1 - veil.require<Ui::Image>().color.a / Theme::kDimmer.a : 1;
    });
}

void HomeStage::lockInTutorial(Handle<Ui::Button> button) const {
    tutorial.DisableButtonArray.push_back(std::move(button));
}

void HomeStage::lockInTutorialAt(int index, Handle<Ui::Button> button) const {
    auto& locked = tutorial.DisableButtonArray;
    // An index equal to the size still appends. With index 3 and two buttons locked, it throws
    // rather than insert past the end.
    if (std::ssize(locked) < index) {
        throw std::logic_error(fmt::format(
            "The tutorial unlocks the button at {}, and only {} are locked before it", index, locked.size()));
    }
    // Buttons from this place on move up by one, so a later insertion at or before it would shift
    // this one too.
    locked.insert(locked.begin() + index, std::move(button));
}

void HomeStage::setTutorialStop(TutorialStop stop, Handle<SceneObject> control) const {
    tutorial._showArrowAnchors[static_cast<std::size_t>(stop)] = std::move(control);
}

} // namespace Scenes
