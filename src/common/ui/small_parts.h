#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace Kavo::Common::UI {

/// Plays a clip on the channel of interface sounds. With none, nothing plays.
void playUiSound(const Engine::AudioClipPtr& clip);

/// Hides its element by moving it far off the screen, so that its components keep running.
class UGuiDispCpn : public Engine::Component {
public:
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool show);
    bool isShown() const { return _IsShown; }

    void onCreate() override;

    bool _IsShown = true;

private:
    Engine::Handle<Engine::Ui::Box> _RectTran;
    Engine::Vec2 _PoolPos{0, 0};
};

/// A slider that also tells when it is taken hold of and let go.
class SliderEx : public Engine::Ui::Slider {
public:
    Engine::Signal<>& onPointerDown() { return _onPointerDown; }
    Engine::Signal<>& onPointerUp() { return _onPointerUp; }

    void onPointerDown(const Engine::Ui::PointerEvent& event) override;
    void onPointerUp(const Engine::Ui::PointerEvent& event) override;

private:
    Engine::Signal<> _onPointerDown;
    Engine::Signal<> _onPointerUp;
};

/// Relays the clicks on a 3D object.
class Ui3dColliderHander : public Engine::Component, public Engine::Ui::ClickListener {
public:
    using ClickEvent = Engine::Signal<Engine::SceneObject&>;

    void AddClickHandler(ClickEvent::Listener listener) { clickHandler.connect(std::move(listener)); }
    void onPointerClick(const Engine::Ui::PointerEvent& /*event*/) override { clickHandler(object()); }

    ClickEvent clickHandler;
};

/// When its object is switched off, gives the button its first picture back and makes it interactable.
class UiButtonInteractableHelper : public Engine::Component {
public:
    void onCreate() override;
    void onDisable() override;

private:
    Engine::Handle<Engine::Ui::Button> _button;
    Engine::SpritePtr _spriteDef;
};

/// Plays a sound when its object is enabled, or when the button on it is clicked.
class UiSoundTriggerCpn : public Engine::Component {
public:
    void onCreate() override;
    void onEnable() override;

    bool _trigOnEnable = false;
    bool _trigOnClick = false;
    Engine::AudioClipPtr _audioClip;
};

} // namespace Kavo::Common::UI
