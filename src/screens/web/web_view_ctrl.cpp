#include "screens/web/web_view_ctrl.h"

#include "engine/core/time.h"
#include "shell/main.h"
#include "shell/messages.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;

namespace {

/// Makes every opening's address a new one: the 100-nanosecond ticks since the year 1, with the top bit set.
std::string timeSuffix() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::days kYearOneToEpoch{719'162};
    const Ticks now = std::chrono::floor<Ticks>(Time::calendar().time_since_epoch()) + kYearOneToEpoch;
    return std::to_string(now.count() | std::numeric_limits<std::int64_t>::min());
}

} // namespace

PageMargins WebViewCtrl::marginsOf(int type) {
    if (type == ScreenWindow)
        return PageMargins::centred(9.3, 22.5);
    return {.bottom = Main::DeviceHeight() / 100 * 15};
}

Routine WebViewCtrl::IdleState() {
    std::optional<Kavo::Common::Game::GameMsg> asked;
    while (!(asked = takeMsg(*this, {WEBVIEW_ON_OPEN, MENU_ON_WEB_VIEW})))
        co_await NextFrame{};
    // Without an address, the last page opens again.
    if (const auto& values = asked->ExInfos; !values.empty()) {
        _url = values[0].as<std::string>() + "#" + timeSuffix();
        screenType = values.size() == 2 ? values[1].as<int>() : ScreenWindow;
    }
    StateChange(&WebViewCtrl::WaitState);
}

Routine WebViewCtrl::WaitState() {
    _sceneLogic->MsgSend(MENU_ON_HOME, this);
    _waitingCpn->beginWaiting();
    // Each opening has its own, so a page that comes too late shows nothing.
    const Reply<> loaded, failed;
    _webView = loadPage(*this, {.url = _url,
                                .margins = marginsOf(screenType),
                                .isTransparent = screenType == ScreenWindow,
                                .onLoaded = loaded,
                                .onError = failed});
    bool isClosed = false;
    while (!loaded && !failed && elapsed() < kPatienceSeconds) {
        if ((isClosed = take(*this, {MENU_ON_HOME}).has_value()))
            break;
        co_await NextFrame{};
    }
    _waitingCpn->endWaiting();

    if (loaded) {
        co_await OpenWindow();
        while (!take(*this, {MENU_ON_HOME}))
            co_await NextFrame{};
        CloseWindow();
    } else if (!isClosed) {
        _toastCpn->Show("The page could not be loaded.");
    }
    // The page goes with its pictures; the next opening loads it afresh.
    if (_webView)
        _webView->destroy();
    _sceneLogic->MsgSend(ON_CTRL_BACK, this);
    _sceneLogic->MsgSendGlobal(ON_CTRL_BACK, this);
    StateChange(&WebViewCtrl::IdleState);
}

Routine WebViewCtrl::OpenWindow() {
    _fullScreen->setActive(screenType == ScreenFull);
    if (screenType == ScreenWindow)
        co_await _pnlWebView->OpenEnum(); // The page cannot grow with its frame.
    _webView->setVisible(true);
}

void WebViewCtrl::CloseWindow() {
    _webView->setVisible(false);
    _fullScreen->setActive(false);
    _pnlWebView->Close();
}

} // namespace Kavo::Pomu::App::Common::Ctrl
