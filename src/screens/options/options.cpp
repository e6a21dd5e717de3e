/*
 * Drives the options panel. IdleState waits for the menu; OptionState then feeds queued messages
 * to operate, which flips a switch or changes the state. The web page states read their address
 * from _showURL, so operate fills it before it changes to them. The history opens over the panel
 * and returns to it, while a web page or a close ends in IdleState. The sliders bypass the states
 * and act on the audio directly.
 */
#include "screens/options/options.h"

#include "common/components/main_audio.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "screens/flow.h"
#include "screens/web/web_view_ctrl.h"
#include "shell/prefs.h"

namespace Kavo::Pomu::App::Common::Ctrl {

using namespace Engine;
using Kavo::Common::Components::MainAudio, Kavo::Common::Game::GameMsg;

namespace {

// Stores the choice and applies the frame rate together, so the setting and the running game stay
// in step.
void setPowerSave(bool on) {
    PowerSavePrefs::setIsON(on);
    Time::settings().targetFrameRate = on ? Const::SAVE_FRAME_RATE : Const::FRAME_RATE;
}

void setPush(bool on) {
    PUSHPrefs::setIsON(on);
    Device::services().push.setSubscription(on);
}

/// It holds the player's key to the support site: never log it.
std::string helpAddress() {
    return fillIn(Const::PAGE_HELP,
                  {Prefs::getString(PomuData::kUserIdPref), PomuData::orvikAPIKey().value_or("")});
}

} // namespace

void OptionCtrl::onStart() {
    StateChange(STATE_INDEX_CURRENT, &OptionCtrl::IdleState);
    MainAudio& audio = MainAudio::GetInstance();
    // The sliders get the current volumes before they are connected, so filling them in does not
    // call the audio's setters.
    _bgmSlider->setValue(audio.volumeMaxAll());
    _seSlider->setValue(audio.volumeSeMaxAll());
    _bgmSlider->onValueChanged.connect(&audio, &MainAudio::setVolumeMaxAll);
    _seSlider->onValueChanged.connect(&audio, &MainAudio::setVolumeSeMaxAll);
    showSwitches();
    _versionText->setText(std::string(Application::kVersion));
}

void OptionCtrl::showSwitches() {
    // Both sprites are worked out from the stored flags, so this can follow any change; power save
    // picks its sprite the opposite way round from push.
    _btnPowerSave->image()->sprite = PowerSavePrefs::isON() ? _spriteOff : _spriteON;
    _btnPUSH->image()->sprite = PUSHPrefs::isON() ? _spriteON : _spriteOff;
}

Routine OptionCtrl::IdleState() {
    co_await waitForMsg(this, MENU_ON_OPTION);
    StateChange(&OptionCtrl::OptionState);
}

Routine OptionCtrl::OptionState() {
    // On the way back from the history the panel is still open.
    if (!_optionCpn->isOpen())
        co_await _optionCpn->OpenEnum();
    while (true) {
        // The loop has no exit of its own; operate leaves it through StateChange.
        DispatchMsg([&](const GameMsg& msg) { return operate(msg); });
        co_await NextFrame{};
    }
}

bool OptionCtrl::operate(const GameMsg& msg) {
    switch (msg.type<MsgType>()) {
    case OPTION_ON_LOW_BATTERY: setPowerSave(!PowerSavePrefs::isON()); break;
    case OPTION_ON_PUSH: setPush(!PUSHPrefs::isON()); break;
    case OPTION_ON_HISTORY: StateChange(&OptionCtrl::ShowHistoryState); break;
    case OPTION_ON_CREDIT:
        _showURL = Const::PAGE_CREDIT;
        StateChange(&OptionCtrl::ShowWebViewState);
        break;
    case OPTION_ON_HELP:
        _showURL = helpAddress();
        StateChange(&OptionCtrl::ShowWebViewFullState);
        break;
    case OPTION_ON_CLOSE:
        // Not awaited, as operate is no coroutine: the scene logic is told without waiting for the
        // panel to finish closing.
        _optionCpn->Close();
        _sceneLogic->MsgSend(ON_CTRL_BACK, this);
        StateChange(&OptionCtrl::IdleState);
        break;
    default: return false;
    }
    showSwitches();
    return true;
}

Routine OptionCtrl::ShowWebViewState() {
    // Returns handOver's routine instead of being a coroutine itself; the list goes in by value,
    // so nothing here has to outlive the call.
    return handOver({_showURL});
}

Routine OptionCtrl::ShowWebViewFullState() {
    return handOver({_showURL, WebViewCtrl::ScreenFull});
}

/// The page's controller answers the scene logic in this one's place.
Routine OptionCtrl::handOver(Kavo::Common::Game::ExInfoList page) {
    // Sent before the close is awaited, so the page need not wait for the panel to go.
    _webViewCtrl->MsgSend(WEBVIEW_ON_OPEN, this, page);
    co_await _optionCpn->CloseEnum();
    StateChange(&OptionCtrl::IdleState);
}

Routine OptionCtrl::ShowHistoryState() {
    _candy->setText(std::to_string(PomuData::goldPay()));
    _freeCandy->setText(std::to_string(PomuData::goldFree()));
    _Gem->setText(std::to_string(PomuData::gemPay()));
    _freeGem->setText(std::to_string(PomuData::gemFree()));
    co_await _historyCpn->OpenEnum();
    co_await waitForMsg(this, HISTORY_ON_CLOSE);
    co_await _historyCpn->CloseEnum();
    StateChange(&OptionCtrl::OptionState);
}

} // namespace Kavo::Pomu::App::Common::Ctrl
