/*
 * Switches a waiting cover on and off, and runs a fade that `onUpdate` moves one step per frame.
 * The object's active state doubles as the record that a fade cover is in use.
 */
#include "common/ui/covers.h"

#include "common/ui/light_loading.h"
#include "engine/ui/element.h"

namespace Kavo::Common::UI {

void UiWaitingCpn::beginWaiting() {
    if (auto* shell = LightLoading::installed())
        shell->openLightLoading();
    object().setActive(true);
    object().moveToLast();
}

void UiWaitingCpn::endWaiting() {
    if (auto* shell = LightLoading::installed())
        shell->closeLightLoading();
    object().setActive(false);
    object().moveToFirst();
}

void FadeCpn::FadeIn() {
    fade(1, -ALPHA_CALC_SPEED);
}

void FadeCpn::FadeOut() {
    if (!object().activeSelf())
        fade(0, ALPHA_CALC_SPEED);
}

void FadeCpn::fade(float from, float step) {
    object().setActive(true);
    object().require<Engine::Ui::Group>().alpha = from;
    _alpCalc = step;
}

void FadeCpn::onUpdate() {
    if (_alpCalc == 0)
        return;
    float& alpha = object().require<Engine::Ui::Group>().alpha;
    alpha = Engine::clamp01(alpha + _alpCalc);
    // Clamping makes the end values exact, so they can be compared directly. At 1 the object stays
    // active, which keeps `FadeOut` ignored until a `FadeIn` has finished.
    if (alpha == 0 || alpha == 1)
        _alpCalc = 0;
    if (alpha == 0)
        object().setActive(false);
}

} // namespace Kavo::Common::UI
