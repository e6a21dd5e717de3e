/*
 * Turns touch gestures into movement of the dome and zoom of an orthographic camera. The start of
 * a pan or pinch records how far the touched point lies from the dome's position, and later events
 * place the dome so that this offset holds. Both share one offset, and moves are ignored until a
 * start has set it.
 */
#include "home/dome/dome_view.h"

#include "common/ui/touch_cpn.h"
#include "data/pomu_data.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"

namespace Kavo::Pomu::App::Common {

using namespace Engine;
using Kavo::Common::UI::TouchCpn;

namespace {

constexpr float kReach = 1000;
constexpr int kGlideFrames = 30;
/// Of what is left, each second.
constexpr float kGlideRate = 10;

int eventOf(const DomeView::Gesture& gesture) {
    return gesture[0].as<int>();
}

Vec2 pointOf(const DomeView::Gesture& gesture) {
    return gesture[1].as<Vec3>();
}

} // namespace

DomeView::DomeView(Camera& camera, SceneObject& dome) : _cam(camera), _domeTran(dome) {
    camera.transform().setPosition(PomuData::confMst()->camPos);
    camera.transform().setLocalRotation(rotationFromEuler(PomuData::confMst()->camRot));
    setZoom(0);
}

void DomeView::pan(const Gesture& gesture) {
    Transform& dome = _domeTran->transform();
    if (eventOf(gesture) == TouchCpn::TOUCH_START)
        _ofsPos = worldPoint(pointOf(gesture)) - Vec2(dome.position());
    else if (eventOf(gesture) == TouchCpn::TOUCH && _ofsPos)
        dome.setPosition({worldPoint(pointOf(gesture)) - *_ofsPos, dome.position().z});
}

void DomeView::pinch(const Gesture& gesture) {
    Transform& dome = _domeTran->transform();
    if (eventOf(gesture) == TouchCpn::PINCH_START) {
        // The pinch stays anchored to the point where it began; later events supply only the
        // change in zoom.
        _scrPos = pointOf(gesture);
        _ofsPos = worldPoint(_scrPos) - Vec2(dome.position());
    } else if (eventOf(gesture) == TouchCpn::PINCH && _ofsPos) {
        setZoom(_zoomScale + gesture[2].as<float>() * PomuData::confMst()->camZoomAccel);
        // Must follow setZoom: the same screen point maps to another world point at the new zoom,
        // and the dome is shifted to make up for it.
        dome.setPosition({worldPoint(_scrPos) - *_ofsPos, 0});
    }
}

std::optional<Vec2> DomeView::tapOf(const Gesture& gesture) {
    return eventOf(gesture) == TouchCpn::TAP ? std::optional(pointOf(gesture)) : std::nullopt;
}

Routine DomeView::glide(Handle<SceneObject> dome, Vec3 to) {
    for (int frame = 0; frame < kGlideFrames; ++frame) {
        // Each frame covers a share of what is left: at 60 frames a second a sixth, so after 30
        // frames about 0.4% of the way remains.
        dome->transform().setPosition(lerp(dome->transform().position(), to, Time::delta() * kGlideRate));
        co_await NextFrame{};
    }
}

SceneObject* DomeView::objectAt(Vec2 screenPoint, std::uint32_t layerMask) const {
    const auto hit = Physics::castRay(_cam->rayThrough(screenPoint), kReach, layerMask);
    return hit ? &hit->collider->object() : nullptr;
}

void DomeView::setZoom(float zoom) {
    const ConfigMst::Param& config = *PomuData::confMst();
    // A screen that is taller than the design shows more, so that the dome still fits from side to side.
    const float tallness = Ui::Canvas::screenArea().height / Ui::Canvas::kDesignSize.y;
    // Kept within 0 to 1, so pinching on past either end builds up nothing that would have to be
    // undone.
    _zoomScale = clamp01(zoom);
    _cam->orthographicSize = tallness * lerp(config.camOrthoSize, config.camZoomOrthoSize, _zoomScale);
}

Vec2 DomeView::worldPoint(Vec2 screenPoint) const {
    const Vec3 onNearPlane = _cam->screenToWorld({screenPoint, 0});
    // Where the line of sight meets z = 0, the plane in which the dome moves: so it stays under the finger.
    const Vec3 sight = _cam->transform().forward();
    // With the near point at z = -10 and sight.z = 0.5, the factor is -20, which moves the point
    // 10 along z, to 0. The camera must not look parallel to the plane, as sight.z is the divisor.
    return onNearPlane - sight * (onNearPlane.z / sight.z);
}

} // namespace Kavo::Pomu::App::Common
