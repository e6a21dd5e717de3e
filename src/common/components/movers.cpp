/*
 * Moves objects a step at each update: one takes over a camera's rotation, one swaps its target
 * between two places, and one adds a small turn.
 */
#include "common/components/movers.h"

#include "engine/core/time.h"

namespace Kavo::Common::Components {

void BillboardCpn::onUpdate() {
    if (iCamTran)
        transform().setRotation(iCamTran->transform().rotation() * ADJUST_EULER);
}

void BlinkingCpn::setIsOn(bool on) {
    _IsOn = on;
    if (!on && mIsAway)
        putBack();
}

void BlinkingCpn::onUpdate() {
    if (mIsAway) {
        putBack();
    } else if (_IsOn && iTgtTran) {
        // Read afresh at each departure, so a target that was moved while at home returns to its
        // latest place.
        mPoolPos = iTgtTran->transform().localPosition();
        iTgtTran->transform().setLocalPosition(iAwayPos);
        mIsAway = true;
    }
}

void BlinkingCpn::putBack() {
    // Cleared even when the target is gone, or every later update would end up here again.
    mIsAway = false;
    if (iTgtTran)
        iTgtTran->transform().setLocalPosition(mPoolPos);
}

void RotateCpn::onUpdate() {
    // At speed 100 and a delta of 0.02 seconds, the turn is 2 degrees.
    const Engine::Quat turn = Engine::rotationAbout({0, 1, 0}, speed * Engine::Time::delta());
    // Normalizing keeps rounding errors from building up over many products.
    transform().setRotation(glm::normalize(turn * transform().rotation()));
}

} // namespace Kavo::Common::Components
