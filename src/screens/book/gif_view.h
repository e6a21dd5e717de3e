#pragma once

#include "engine/core/files.h"
#include "engine/scene/component.h"

namespace Device {
class WebView;
}

namespace Kavo::Pomu::App::Home::Cpnt {

/// Plays a GIF over the interface, which cannot do so itself, as a page in a web view. The view lasts as long
/// as this does.
class GifView {
public:
    /// Its square, on a screen counted as `kScreenHeight` high: the side, and how far above the middle.
    static constexpr int kScreenHeight = 900;
    static constexpr int kSide = 252;
    static constexpr int kRise = 45;

    /// Shows nothing.
    GifView() = default;
    GifView(const GifView&) = delete;
    ~GifView();

    void play(Engine::SceneObject& host, Engine::ByteView gif);
    /// Hide it while something else is to be seen there.
    void setVisible(bool visible) const;

private:
    Engine::Handle<Device::WebView> _web;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
