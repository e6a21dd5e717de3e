/*
 * Loads the banner page once, then shows it in each frame in which it has loaded and the header is
 * active.
 */
#include "screens/web/ad_generation_ctrl.h"

#include "data/const.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;

PageMargins AdGenerationCtrl::margins() {
    // The margin leaves the top 9% to the page: of 2000, 1820 are margin and 180 banner.
    return {.bottom = Main::DeviceHeight() * 91 / 100};
}

Routine AdGenerationCtrl::Init() {
    _webView = loadPage(
        *this,
        {.url = Const::BANNER_URL, .margins = margins(), .onLoaded = {this, [this] { _isLoaded = true; }}});
    StateChange(STATE_INDEX_CURRENT, &AdGenerationCtrl::IdleState);
    co_await NextFrame{};
}

Routine AdGenerationCtrl::IdleState() {
    while (true) {
        SetVisible(_isLoaded && _header->activeInHierarchy());
        co_await NextFrame{};
    }
}

} // namespace Kavo::Pomu::App::Common::Ctrl
