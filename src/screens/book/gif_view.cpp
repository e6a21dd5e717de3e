#include "screens/book/gif_view.h"

#include "device/base64.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "shell/main.h"
#include "shell/web_page.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

namespace {

constexpr const char* kPage = R"(<!DOCTYPE html>
<html>
<head><meta name="viewport" content="width=device-width, initial-scale=1.0"></head>
<body style="margin:0">
<img style="display:block;width:100%;height:100%;background-color:#777777" src="data:image/gif;base64,{}">
</body>
</html>)";

} // namespace

GifView::~GifView() {
    if (_web)
        _web->destroy();
}

void GifView::play(SceneObject& host, ByteView gif) {
    constexpr int kAround = (kScreenHeight - kSide) / 2;
    const int width = Screen::size().width * kScreenHeight / Screen::size().height;
    const int side = Main::DeviceWidth() * (width / 2 - kSide / 2) / width;

    _web = host.add<Device::WebView>();
    _web->init({.userAgent = kUserAgent});
    _web->setMargins(side, Main::DeviceHeight() * (kAround - kRise) / kScreenHeight, side,
                     Main::DeviceHeight() * (kAround + kRise) / kScreenHeight);
    _web->loadHtml(fmt::format(kPage, Device::toBase64(asText(gif))), Application::dataFolder());
    _web->setVisible(true);
}

void GifView::setVisible(bool visible) const {
    if (_web)
        _web->setVisible(visible);
}

} // namespace Kavo::Pomu::App::Home::Cpnt
