#pragma once

#include "common/game/game_entity.h"
#include "shell/web_page.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// The banner page across the top of the home scene. It shows while the header does.
class AdGenerationCtrl : public Kavo::Common::Game::GameEntity {
public:
    static PageMargins margins();

    Engine::Routine Init();
    void SetVisible(bool visible) { _webView->setVisible(visible); }

    Engine::Handle<Engine::SceneObject> _header;

private:
    Engine::Routine IdleState();

    Engine::Handle<Device::WebView> _webView;
    /// Until then the header's own strip shows, and not an error.
    bool _isLoaded = false;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
