/*
 * Creates the page's panel on its own overlay the first time a setter or loader needs it, and
 * passes calls on to it. The const queries create nothing: without a panel they answer false or an
 * empty text.
 */
#include "device/web/web_view.h"

#include "device/overlay.h"
#include "device/web/web_panel.h"
#include "engine/core/screen.h"
#include "engine/ui/box.h"

namespace Device {

using Engine::Vec2;

void WebView::init(Options options) {
    panel().options = std::move(options);
}

void WebView::setMargins(int left, int top, int right, int bottom) {
    const Vec2 device(Engine::Screen::deviceSize().width, Engine::Screen::deviceSize().height);
    // Anchors count from the bottom left, so top and right are taken from 1: at 1000 by 2000
    // pixels, margins of 100 left and 200 top give 0.1 and 0.9.
    panel()
        .box()
        .setAnchors(Vec2(left, bottom) / device, 1.F - Vec2(right, top) / device)
        .setSizeDelta({0, 0})
        .setAnchoredPosition({0, 0});
}

void WebView::setVisible(bool visible) {
    panel().visible = visible;
}

bool WebView::isVisible() const {
    return _panel && _panel->visible;
}

void WebView::loadUrl(const std::string& url) {
    panel().load(url);
}

void WebView::loadHtml(const std::string& html, const std::string& baseUrl) {
    panel().load(baseUrl, html);
}

std::string WebView::visibleText() const {
    return _panel ? _panel->readableText() : "";
}

void WebView::onDestroy() {
    // The panel sits on a child of the overlay, so the parent is what has to go.
    if (_panel)
        removeOverlay(*_panel->object().parent());
}

WebPanel& WebView::panel() {
    if (!_panel) {
        Engine::SceneObject& page = createOverlay("WebView", kSortOrder).createChild("WebPage");
        Engine::Ui::Box::of(page);
        _panel = page.add<WebPanel>(*this);
    }
    return *_panel;
}

} // namespace Device
