#include "common/ui/touch_cpn.h"

#include "common/utils/debug.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events.h"

using namespace Engine;

namespace Kavo::Common::UI {

void TouchCpn::SetCallback(TouchCallback cb, bool is_force) {
    _callback = cb ? std::move(cb) : TouchCallback(&logEvent);
    _isForce = is_force;
}

void TouchCpn::onUpdate() {
    if (_status == TouchStatus::NONE && !_isForce && Ui::isPointerOverUi())
        return;
    const std::vector<Touch>& touches = Input::touches();
    if (touches.empty() || touches[0].phase == Touch::Phase::Cancelled)
        release(touches.empty());
    else if (touches.size() == 1)
        oneFinger(touches[0].position);
    else
        twoFingers(touches[0].position, touches[1].position);
}

void TouchCpn::oneFinger(Vec2 position) {
    const TouchStatus before = std::exchange(_status, TouchStatus::TOUCH);
    if (before == TouchStatus::NONE)
        _lastTouchTime = Time::now();
    if (before == TouchStatus::TOUCH)
        _lastTouchPos = position;
    send(before == TouchStatus::TOUCH ? TOUCH : TOUCH_START, position);
}

void TouchCpn::twoFingers(Vec2 first, Vec2 second) {
    const TouchStatus before = std::exchange(_status, TouchStatus::PINCH);
    const float length = glm::distance(first, second);
    _pinchCenter = (first + second) / 2.F;
    if (before == TouchStatus::PINCH) {
        const float zoom = length - _pinchLength;
        send(PINCH, _pinchCenter, zoom - std::exchange(_lastZoom, zoom));
        return;
    }
    _pinchLength = length;
    _lastZoom = 0;
    send(PINCH_START, before == TouchStatus::NONE ? first : _pinchCenter);
}

void TouchCpn::release(bool mayTap) {
    const TouchStatus before = std::exchange(_status, TouchStatus::NONE);
    if (before == TouchStatus::TOUCH && mayTap && Time::now() - _lastTouchTime < TAP_TIME)
        send(TAP, _lastTouchPos);
    else if (before != TouchStatus::NONE)
        send(END, {0, 0});
}

void TouchCpn::send(Event event, Vec2 position, float zoom) const {
    _callback(event, Vec3(position, 0), zoom);
}

void TouchCpn::logEvent(int event, Vec3 /*position*/, float /*zoom*/) {
    Debug::Log(fmt::format("ev:{}", event));
}

} // namespace Kavo::Common::UI
