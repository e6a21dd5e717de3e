#pragma once

#include "common/ui/blur_effect.h"
#include "engine/ui/canvas.h"

namespace Kavo::Common::UI {

/// The dimming layer behind popups. It shows while anything registered with it is active, and keeps the
/// newest of those just above itself; they share its parent.
class UiGrayScaleCpn : public Engine::Component {
public:
    using Stack = std::vector<Engine::Handle<Engine::SceneObject>>;

    void onUpdate() override;
    virtual void Register(Engine::SceneObject& t);

    /// Oldest first.
    const Stack& registered() const { return _popTranStack; }

protected:
    bool isTopClosed() const;
    /// Brings the dimmer to the front, and then the top element.
    void raiseTop();

    Stack _popTranStack;
};

/// Blurs the screen, and keeps the top element on a canvas that is drawn after the blur.
class UiBlurScaleCpn : public UiGrayScaleCpn {
public:
    static constexpr float BLUR_DURATION_CLOSE = 0.1F;

    void onCreate() override;
    void onUpdate() override;
    void Register(Engine::SceneObject& t) override;

    /// Where the elements live, and where the top one goes.
    Engine::Handle<Engine::Ui::Canvas> _srcCanvas;
    Engine::Handle<Engine::Ui::Canvas> _dstCanvas;
    /// Carries the `BlurEffectCpn`.
    Engine::Handle<Engine::Camera> _camUi;
    float _blurSize = 3;
    float _blurDuration = 0.2F;

private:
    void blurTo(float size, float duration);

    float _curBlurSizeFrom = 0;
    float _curBlurSizeTo = 0;
    double _curBlurStartTime = 0;
    float _curBlurDuration = 0;
    Engine::Handle<Pomu::App::Common::Cpnt::BlurEffectCpn> _blur;
    bool _closing = true;
};

/// Leaves the registered element alone on a focus canvas. What it moves off is recorded, but not moved back.
class UiRestrictCpn : public UiGrayScaleCpn {
public:
    void Register(Engine::SceneObject& t) override;
    /// Forgets what was moved off.
    void Reset();

    Engine::Handle<Engine::Ui::Canvas> _srcCanvas;
    Engine::Handle<Engine::Ui::Canvas> _dstCanvas;

private:
    Stack _TempStack;
};

} // namespace Kavo::Common::UI
