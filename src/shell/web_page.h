#pragma once

#include "device/web/web_view.h"

namespace Kavo::Pomu::App {

inline constexpr const char* kUserAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 "
    "(KHTML, like Gecko) Version/7.0 Mobile/11D257 Safari/9537.53";

/// The device pixels that a page leaves free on each side.
struct PageMargins {
    /// The same left and right, and above and below: so many times a whole hundredth of the display.
    static PageMargins centred(double sides, double ends);

    int left = 0, top = 0, right = 0, bottom = 0;
};

struct PageRequest {
    std::string url;
    PageMargins margins;
    bool isTransparent = true;
    /// Comes a moment after the page has arrived.
    Engine::Action onLoaded;
    Engine::Action onError;
};

/// Loads a page, unseen, into the web view on `host`'s object, which is added if there is none.
Device::WebView& loadPage(Engine::Component& host, const PageRequest& request);

} // namespace Kavo::Pomu::App
