#include "shell/web_page.h"

#include "common/utils/debug.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

namespace {

constexpr double kSettleSeconds = 0.1;

} // namespace

PageMargins PageMargins::centred(double sides, double ends) {
    const int hundredthAcross = Main::DeviceWidth() / 100;
    const int hundredthDown = Main::DeviceHeight() / 100;
    const auto side = static_cast<int>(hundredthAcross * sides);
    const auto end = static_cast<int>(hundredthDown * ends);
    return {side, end, side, end};
}

Device::WebView& loadPage(Engine::Component& host, const PageRequest& request) {
    const auto fail = [then = request.onError](const std::string& reason) {
        Debug::Log(fmt::format("CallOnError[{}]", reason));
        then();
    };
    const auto arrive = [&host, then = request.onLoaded](const std::string&) {
        host.after(kSettleSeconds, then);
    };
    auto& view = host.object().getOrAdd<Device::WebView>();
    view.init({.transparent = request.isTransparent,
               .userAgent = kUserAgent,
               .onMessage = [](const std::string& text) { Debug::Log(fmt::format("CallFromJS[{}]", text)); },
               .onError = {host, fail},
               .onLoaded = {host, arrive}});
    view.setVisible(false);
    const auto [left, top, right, bottom] = request.margins;
    view.setMargins(left, top, right, bottom);
    view.loadUrl(Engine::replaceAll(request.url, " ", "%20"));
    return view;
}

} // namespace Kavo::Pomu::App
