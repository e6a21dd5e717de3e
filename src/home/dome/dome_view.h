#pragma once

#include "common/game/game_msg.h"
#include "engine/render/camera.h"

namespace Kavo::Pomu::App::Common {

/// How a dome is looked at and handled: the camera stands still, and the dome moves under the finger.
class DomeView {
public:
    /// The extra values of an `ON_TOUCH`: the `TouchCpn` event, its screen position and the pinch's change.
    using Gesture = Kavo::Common::Game::ExInfoList;

    DomeView() = default;
    /// Puts the camera where the master data says, zoomed out.
    DomeView(Engine::Camera& camera, Engine::SceneObject& dome);

    /// Each acts on the gestures that are its own, and passes over the others.
    void pan(const Gesture& gesture);
    void pinch(const Gesture& gesture);

    /// Where a tap landed; none for another gesture.
    static std::optional<Engine::Vec2> tapOf(const Gesture& gesture);
    /// Eases the dome to that place, in half a second.
    static Engine::Routine glide(Engine::Handle<Engine::SceneObject> dome, Engine::Vec3 to);

    /// That of the first collider on those layers, or null.
    Engine::SceneObject* objectAt(Engine::Vec2 screenPoint, std::uint32_t layerMask) const;

    /// From 0 (out) to 1.
    float zoom() const { return _zoomScale; }
    void setZoom(float zoom);

private:
    Engine::Vec2 worldPoint(Engine::Vec2 screenPoint) const;

    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Engine::SceneObject> _domeTran;
    float _zoomScale = 0;
    /// Where the pinch began, on the screen.
    Engine::Vec2 _scrPos{0};
    /// From the dome to the point that is held. None until a gesture has been seen to begin.
    std::optional<Engine::Vec2> _ofsPos;
};

} // namespace Kavo::Pomu::App::Common
