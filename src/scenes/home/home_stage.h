#pragma once

#include "home/home.h"
#include "scenes/dome_world.h"
#include "scenes/kit/kit.h"

namespace Scenes {

using Kavo::Pomu::App::Common::Ctrl::FoodCtrl;
using Kavo::Pomu::App::Common::Ctrl::TutorialCtrl;
using Kavo::Pomu::App::Common::Ctrl::WebViewCtrl;
using Kavo::Pomu::App::Home::Home;

/// The controls that the tutorial's arrow visits on the way to the first goods, in order.
enum class TutorialStop { Menu, Goods, Place, Confirm };

/// In design units. The banner page takes a share of the screen's height.
float bannerHeight();

/// What the screens of the home scene share. Each puts its controller on `logic` and its widgets on `ui`, and
/// introduces the controller: `stage.home._tuhanCtrl = lottery;`.
struct HomeStage : Stage {
    explicit HomeStage(SceneObject& scene);

    /// For a control at the foot of the screen, which would poke out from behind a tall popup.
    void hideUnderPopups(Node control) const;
    /// Nobody can press it until the tutorial is over.
    void lockInTutorial(Handle<Ui::Button> button) const;
    /// For the one that the tutorial finds by its place among them.
    void lockInTutorialAt(int index, Handle<Ui::Button> button) const;
    void setTutorialStop(TutorialStop stop, Handle<SceneObject> control) const;

    SceneObject& root;
    /// "/SceneLogic"
    SceneObject& logic;
    DomeWorld world;
    Home& home;
    FoodCtrl& food;
    TutorialCtrl& tutorial;
    WebViewCtrl& webView;
    /// Under every popup: for controls that lie on the dome.
    Widget<Ui::Box> hud;
    /// That of every popup on `ui`.
    Handle<UiGrayScaleCpn> dimmer;
    Widget<Kavo::Common::UI::UiToastCpn> toast;
    Widget<Kavo::Common::UI::UiWaitingCpn> waitingCover;
};

} // namespace Scenes
