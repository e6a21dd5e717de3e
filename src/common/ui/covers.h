#pragma once

#include "engine/scene/component.h"

namespace Kavo::Common::UI {

/// Blocks the screen, together with the shell's light loading cover. Calls do not nest.
class UiWaitingCpn : public Engine::Component {
public:
    void beginWaiting();
    void endWaiting();
};

/// The full-screen fade, of ten frames. Its object has a `Ui::Group`, and is inactive while the scene is
/// clear.
class FadeCpn : public Engine::Component {
public:
    static constexpr float ALPHA_CALC_SPEED = 0.1F;

    /// Clears the cover, always starting from opaque.
    void FadeIn();
    /// Covers the scene; ignored while the cover is shown or fading.
    void FadeOut();

    void onUpdate() override;

private:
    void fade(float from, float step);

    float _alpCalc = 0;
};

} // namespace Kavo::Common::UI
