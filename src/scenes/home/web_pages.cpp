/*
 * Builds the frames around web content: a popup for ordinary pages, a full screen with a foot for
 * its close button, and a popup for the advert. The web page itself floats above the interface, so
 * the frames are computed from the same margins as the page. WebViewCtrl holds the first two and
 * Home the advert's.
 */
#include "scenes/home/home_screens.h"
#include "screens/web/web_view_ctrl.h"
#include "shell/main.h"

namespace Scenes {

using Kavo::Pomu::App::PageMargins;

namespace {

/// A page's margins in design units.
Ui::Insets insetsOf(const PageMargins& margins) {
    // Design units per device pixel. If 800 units cover 1600 pixels, this is 0.5, and a margin of
    // 100 pixels becomes 50 units.
    const float unit =
        Ui::Canvas::screenArea().height / static_cast<float>(Kavo::Pomu::App::Main::DeviceHeight());
    const Engine::Vec4 sides = unit * Engine::Vec4(margins.left, margins.top, margins.right, margins.bottom);
    return {sides[0], sides[1], sides[2], sides[3]};
}

/// A popup whose panel lies just around the page, which floats over it.
PopupWidget frame(Node parent, std::string name, const PageMargins& margins, PopupOptions options) {
    // What stays visible of the panel around the page, with room for the title above. A page 60
    // units from the left puts the panel's edge at 60 - 20 = 40.
    constexpr Ui::Insets kBorder{20, 42, 20, 46};
    // Replaces any height the caller gave; the fill below then sets the panel's real bounds.
    options.height = Theme::kTallPanel;
    const auto window = popup(parent, std::move(name), std::move(options));
    const Ui::Insets page = insetsOf(margins);
    Ui::Box::of(window.content())
        .fill({page.left - kBorder.left, page.top - kBorder.top, page.right - kBorder.right,
               page.bottom - kBorder.bottom});
    return window;
}

} // namespace

void buildWebPages(const HomeStage& stage) {
    WebViewCtrl& pages = stage.webView;
    // One press for both close buttons, so the popup and the full screen close by the same
    // message.
    const Press close = send(pages, MENU_ON_HOME).orBackKey();
    pages._sceneLogic = stage.home;
    pages._waitingCpn = stage.waitingCover;
    pages._toastCpn = stage.toast;
    pages._pnlWebView = frame(stage.ui, "PageWindow", WebViewCtrl::marginsOf(WebViewCtrl::ScreenWindow),
                              {.title = "Pomu Post", .tone = Tone::Sky, .close = close});

    const auto full = wash(stage.top, Theme::kCream).named("FullPage").hidden();
    pages._fullScreen = full;
    wallpaper(full, "cover");
    // The foot is as high as the margin that the full page leaves at the bottom, so the page
    // doesn't cover the close button.
    const float footHeight = insetsOf(WebViewCtrl::marginsOf(WebViewCtrl::ScreenFull)).bottom;
    const auto foot = group(full, "Foot").height(footHeight).at(kBottom);
    wash(foot, Theme::kInk).size(kFill, 3).at(kTop);
    closeButton(foot, close);

    // The advert has margins of its own and closes through Home, not through the web view's
    // controller.
    stage.home._popAd = frame(
        stage.ui, "AdvertWindow", Home::advertMargins(),
        {.title = "Advert", .tone = Tone::Lilac, .close = send(stage.home, HOME_ON_CLOSE_AD).orBackKey()});
}

} // namespace Scenes
