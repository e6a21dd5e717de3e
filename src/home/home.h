#pragma once

#include "common/ui/covers.h"
#include "common/ui/popup.h"
#include "common/ui/touch_cpn.h"
#include "engine/audio/audio_clip.h"
#include "home/controller_link.h"
#include "home/dome/dome_view.h"
#include "shell/assets/motion_prefab_info.h"
#include "shell/msg_type.h"

namespace Kavo::Pomu::App {
struct PageMargins;
}

namespace Kavo::Pomu::App::Common::Ctrl {
class FoodCtrl;
class TutorialCtrl;
class WebViewCtrl;
} // namespace Kavo::Pomu::App::Common::Ctrl

namespace Kavo::Pomu::App::Home {

/// The logic of the player's own dome. It opens a screen by a message to that screen's controller, and waits
/// for `ON_CTRL_BACK`: on the global queue from the candy shop and the treasure box, otherwise on the local.
class Home : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;
    using GameMsg = Kavo::Common::Game::GameMsg;

public:
    using Gesture = Common::DomeView::Gesture;

    /// Whether this run of the application has offered the advert, and the event page.
    static inline bool isShowedAd = false;
    static inline bool isShowedInfo = false;

    static PageMargins advertMargins();

    /// What pans and zooms: the parent of the dome's model and of all that is in it.
    Engine::SceneObject& domeTran() const { return *_domeTran; }
    /// The dome's model; empty if it failed to load.
    Object domeBgTran() const { return _domeBgTran; }
    void setDomeBgTran(Object model) { _domeBgTran = std::move(model); }
    Common::ObjectList& footPrintLst() { return _footPrintLst; }
    Common::MotionPrefabDic& motionPrefabDic() { return _motionPrefabDic; }
    float zoomScale() const { return _view.zoom(); }

    /// These take the extra values of an `ON_TOUCH`. In the tutorial the dome neither pans nor zooms.
    void PerformTouchMove(const Gesture& gesture);
    void PerformTouchZoom(const Gesture& gesture);
    void PerformTouchRaycast(const Gesture& gesture);
    /// From 0 (out) to 1.
    void PerformZoom(float zoom) { _view.setZoom(zoom); }

    void onStart() override { start(Start()); }
    void onUpdate() override;

    Object _domeTran;
    ControllerLink _goodsSelectCtrl;
    ControllerLink _charaBookCtrl;
    Engine::Handle<Common::Ctrl::FoodCtrl> _foodCtrl;
    ControllerLink _friendListCtrl;
    ControllerLink _friendInviteListCtrl;
    ControllerLink _chargeCandyAndJuwelCtrl;
    ControllerLink _tuhanCtrl;
    ControllerLink _domeShopCtrl;
    ControllerLink _goodsGradeUpCtrl;
    ControllerLink _cameraCtrl;
    ControllerLink _optionCtrl;
    ControllerLink _presentBoxListCtrl;
    ControllerLink _admobCtrl;
    ControllerLink _adGenerationCtrl;
    Engine::Handle<Common::Ctrl::WebViewCtrl> _webViewCtrl;
    /// Destroyed at start-up unless the tutorial is running.
    Engine::Handle<Common::Ctrl::TutorialCtrl> _tutorialCtrl;
    Engine::Handle<Engine::Camera> _cam, _camUi, _camPop;
    Engine::Handle<Kavo::Common::UI::TouchCpn> _touchCpn;
    Label _txtGold, _txtGem;
    Object _btnMenu;
    Popup _popMenu;
    Popup _popGetCandy;
    Label _txtGetCandy;
    std::array<Object, 3> _objCandyLevel;
    Object _effGoldCountUp;
    Popup _popFoodAlert;
    Label _foodAlertTxt;
    /// May be empty.
    Engine::AudioClipPtr _audioTapChara;
    Object _pnlHeader;
    Popup _popAd;
    Object _imgPresentNotice;
    Object _btnPresentBox;
    Engine::Handle<Kavo::Common::UI::UiWaitingCpn> _uiWaitingCpn;
    Object _tutorialSkipButton;

private:
    // Start-up and the opening movie: home.cpp.
    Routine Start();
    Routine Init();
    void beginMovie();
    void OnMovieEnd() { MsgSend(HOME_ON_MOVIE_END, this); }
    Routine endMovie();
    void tellTutorial(MsgType message);

    // The header, in the global slot: home_header.cpp.
    Routine GlobalState();
    Routine GlobalWaitingChargeCandyAndJuwelCtrl();
    bool isHeaderScreenOpen() const;
    void PerformSyncGoldAndGem();

    // The dome, the menu and its screens: home_states.cpp.
    Routine IdleState();
    Routine MenuState();
    Routine WaitingCtrlState();
    /// False when nothing is due.
    bool beginWhatIsDue();
    bool chooseFromMenu(const GameMsg& msg);
    bool hearFromScreen(const GameMsg& msg);
    void handOver(const ControllerLink& controller, const GameMsg& msg);

    // Touch: home_touch.cpp.
    void hookTouch();
    void OnTouch(int event, Engine::Vec3 position, float zoom);
    void PerformTapRaycast(Engine::Vec2 position);

    // What greets the player: home_notices.cpp.
    Routine GetCandyState();
    Routine PerformGoldUp();
    Routine NoticeFoodAmountState();
    Routine ShowAdState();
    void OnFinishWebPageLoading() { MsgSend(HOME_ON_SHOW_AD, this); }

    Common::DomeView _view;
    Object _domeBgTran;
    Common::MotionPrefabDic _motionPrefabDic;
    Common::ObjectList _footPrintLst;
    bool isShowedFoodPopup = false;
    /// Photo mode has made way for the book, and goes on when that closes.
    bool _resumesCamera = false;
    /// The candy shop is refused, and the counters stand still.
    bool isCantCharge = false;
};

} // namespace Kavo::Pomu::App::Home
