/*
 * Small independent helpers for interface elements: hiding by moving, slider press and release
 * signals, a button reset, and sounds. Those that restore something later, a position or a
 * picture, record it in onCreate, so it must be in its normal state by then.
 */
#include "common/ui/small_parts.h"

#include "common/components/main_audio.h"
#include "common/utils/debug.h"

namespace Kavo::Common::UI {

using namespace Engine;

void playUiSound(const AudioClipPtr& clip) {
    constexpr int kChannel = 1;
    if (clip)
        Components::MainAudio::GetInstance().PlayOneShot(clip, kChannel, false);
}

void UGuiDispCpn::onCreate() {
    _RectTran = Ui::Box::of(object());
    // Must be read before SetVisible, which may move the element away; the far position would
    // otherwise become its home.
    _PoolPos = _RectTran->anchoredPosition();
    SetVisible(_IsShown);
}

void UGuiDispCpn::SetVisible(bool show) {
    constexpr float kFarAway = 100000;
    _IsShown = show;
    // Before onCreate there is no box yet; the flag alone is kept, and onCreate applies it.
    if (_RectTran)
        _RectTran->setAnchoredPosition({show ? _PoolPos.x : kFarAway, _PoolPos.y});
}

void SliderEx::onPointerDown(const Ui::PointerEvent& event) {
    Slider::onPointerDown(event);
    // The base class may not have accepted the press, so its state is asked afterwards.
    if (isPressed())
        _onPointerDown();
}

void SliderEx::onPointerUp(const Ui::PointerEvent& event) {
    // Read before the base class handles the release, since the press may be over afterwards.
    const bool wasHeld = isPressed();
    Slider::onPointerUp(event);
    if (wasHeld)
        _onPointerUp();
}

void UiButtonInteractableHelper::onCreate() {
    _button = object().require<Ui::Button>();
    if (const auto image = _button->image())
        _spriteDef = image->sprite;
}

void UiButtonInteractableHelper::onDisable() {
    Debug::Log(name());
    // A button that had no picture at creation is left entirely as it is, its interactable state
    // included.
    if (!_spriteDef || !_button)
        return;
    _button->setInteractable(true);
    if (const auto image = _button->image())
        image->sprite = _spriteDef;
}

void UiSoundTriggerCpn::onCreate() {
    if (auto* button = object().get<Ui::Button>()) {
        button->onClick.connect(this, [this] {
            // Checked at each click, so the flag and the clip may change after creation.
            if (_trigOnClick)
                playUiSound(_audioClip);
        });
    }
}

void UiSoundTriggerCpn::onEnable() {
    if (_trigOnEnable)
        playUiSound(_audioClip);
}

} // namespace Kavo::Common::UI
