#pragma once

#include "common/game/game_entity.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace Device {
class WebView;
}

namespace Kavo::Pomu::App::Title {

/// The title scene's logic: the opening, the terms of service, the sign-in and the boot call, and then home.
class Title : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Object = Engine::Handle<Engine::SceneObject>;

public:
    void onStart() override { StateChange(STATE_INDEX_CURRENT, &Title::Start); }
    void onUpdate() override;

    /// The debug build's server picker: goes on to the next of `Const::URL_LIST`.
    void PickNextServer();

    /// Hidden while a long pause restarts the game.
    Object _uiRoot;
    Object _pnlTitleBtn;
    /// Always hidden.
    Object _pnlIosBtn;
    /// The ways to sign in.
    Object _pnlAndroidBtn;
    /// It is switched off at nine tenths, so its motion must be over by then.
    Engine::Handle<Engine::Animator> _openingAnimator;
    Engine::Handle<Engine::Ui::Text> _txtUserId;
    Object _termsOfServiceBackground;
    /// Debug builds only.
    Engine::Handle<Engine::Ui::Text> _txtServer;
    /// Begin with the sign-in in place of the title screen.
    bool _skipTitle = false;

private:
    Routine Start();
    Routine TitleState();
    Routine TermsOfServicesState();
    Routine CheckLoginHistoryState();
    Routine WelcomeViewState();
    Routine LoginVeskState();
    Routine LoginOrSignupGuestState();
    Routine GameStartState();

    Routine askToClearData();
    Routine askToExit();
    /// Calls `chosen` unless the player backs out.
    Routine chooseGuest(Engine::Action chosen);
    void afterFailure(bool toWelcome);
    void showUserId();
    void OpenWebview();

    Engine::Handle<Device::WebView> _webView;
};

} // namespace Kavo::Pomu::App::Title
