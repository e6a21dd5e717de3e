#pragma once

#include "common/game/game_entity.h"
#include "common/ui/covers.h"
#include "common/ui/popup.h"
#include "common/ui/toast.h"
#include "shell/web_page.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// Shows one web page at a time: send it `WEBVIEW_ON_OPEN` with {address} or {address, ScreenFull}. Once the
/// page is closed, or has failed to come, the scene logic gets `ON_CTRL_BACK` on both of its queues.
class WebViewCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;

public:
    static constexpr int ScreenWindow = 0;
    static constexpr int ScreenFull = 1;
    /// How long a page may take.
    static constexpr float kPatienceSeconds = 10;

    static PageMargins marginsOf(int type);

    Routine Init() { co_await Engine::NextFrame{}; }
    /// A page is loading or shown.
    bool isOpen() const { return NowState(STATE_INDEX_CURRENT) == &WebViewCtrl::WaitState; }

    void onStart() override { StateChange(STATE_INDEX_CURRENT, &WebViewCtrl::IdleState); }

    Engine::Handle<GameEntity> _sceneLogic;
    /// The frames of the two types. Their close buttons send `MENU_ON_HOME`.
    Engine::Handle<Kavo::Common::UI::UiPopupCpn> _pnlWebView;
    Engine::Handle<Engine::SceneObject> _fullScreen;
    Engine::Handle<Kavo::Common::UI::UiWaitingCpn> _waitingCpn;
    Engine::Handle<Kavo::Common::UI::UiToastCpn> _toastCpn;

private:
    Routine IdleState();
    Routine WaitState();
    Routine OpenWindow();
    void CloseWindow();

    Engine::Handle<Device::WebView> _webView;
    std::string _url;
    int screenType = ScreenWindow;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
