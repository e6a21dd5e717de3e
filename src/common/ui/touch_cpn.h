#pragma once

#include "engine/scene/component.h"

namespace Kavo::Common::UI {

/// Turns the first two touches into gesture events, at most one a frame, for a single callback.
class TouchCpn : public Engine::Component {
public:
    /// A finger that lifts within this many seconds has tapped.
    static constexpr float TAP_TIME = 0.4F;
    enum Event : int { TOUCH_START, TOUCH, TAP, PINCH_START, PINCH, END };
    enum class TouchStatus { NONE, TOUCH, PINCH };

    /// Gets the event, its screen position, and for PINCH how much further apart the fingers have come.
    using TouchCallback = Engine::Callback<void(int event, Engine::Vec3 position, float zoom)>;

    /// An empty callback only logs. With `is_force`, gestures may also begin over the interface.
    void SetCallback(TouchCallback cb, bool is_force);
    /// Forgets the gesture under way, without an event.
    void Reset() { _status = TouchStatus::NONE; }

    void onUpdate() override;

private:
    static void logEvent(int event, Engine::Vec3 position, float zoom);
    void oneFinger(Engine::Vec2 position);
    void twoFingers(Engine::Vec2 first, Engine::Vec2 second);
    void release(bool mayTap);
    void send(Event event, Engine::Vec2 position, float zoom = 0) const;

    TouchCallback _callback = &logEvent;
    TouchStatus _status = TouchStatus::NONE;
    float _pinchLength = 0;
    Engine::Vec2 _pinchCenter{0};
    float _lastZoom = 0;
    Engine::Vec2 _lastTouchPos{0};
    double _lastTouchTime = 0;
    bool _isForce = false;
};

} // namespace Kavo::Common::UI
