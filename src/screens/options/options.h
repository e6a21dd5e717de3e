#pragma once

#include "common/game/game_entity.h"
#include "common/ui/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Kavo::Pomu::App::Common::Ctrl {

/// Volumes, power save and push, each stored as it is changed, and the way to the balances, credits and help.
class OptionCtrl : public Kavo::Common::Game::GameEntity {
    using Routine = Engine::Routine;
    using Label = Engine::Handle<Engine::Ui::Text>;
    using Popup = Engine::Handle<Kavo::Common::UI::UiPopupCpn>;

public:
    Routine Init() { co_await Engine::NextFrame{}; }

    void onStart() override;

    Engine::Handle<GameEntity> _sceneLogic;
    Popup _optionCpn;
    Engine::Handle<Engine::Ui::Slider> _bgmSlider, _seSlider;
    /// The first is lit while power save is off.
    Engine::Handle<Engine::Ui::Button> _btnPowerSave, _btnPUSH;
    Engine::SpritePtr _spriteON, _spriteOff;
    Engine::Handle<GameEntity> _webViewCtrl;
    Popup _historyCpn;
    Label _candy, _freeCandy, _Gem, _freeGem;
    Label _versionText;

private:
    Routine IdleState();
    Routine OptionState();
    Routine ShowWebViewState();
    Routine ShowWebViewFullState();
    Routine ShowHistoryState();
    Routine handOver(Kavo::Common::Game::ExInfoList page);
    bool operate(const Kavo::Common::Game::GameMsg& msg);
    void showSwitches();

    std::string _showURL;
};

} // namespace Kavo::Pomu::App::Common::Ctrl
