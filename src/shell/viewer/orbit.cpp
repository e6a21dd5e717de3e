/*
 * Turns touch reports into camera moves. A drag goes to turn and a pinch to zoomBy, and both end
 * by aiming the camera at CENTER_POS again. Between reports, _ofsPos keeps the last finger
 * position and _zoomScale the zoom so far.
 */
#include "shell/viewer/orbit.h"

#include "common/ui/touch_cpn.h"
#include "engine/core/screen.h"

namespace Kavo::Pomu::App::Viewer {

using namespace Engine;
using Kavo::Common::UI::TouchCpn;

namespace {
constexpr float kDegreesPerScreenHeight = 180;
constexpr float kNearestShare = 0.1F;
/// Over a pole the picture would flip.
constexpr float kSteepest = 88;
const Vec3 kUp{0, 1, 0};
} // namespace

Orbit::Orbit(SceneObject& camera, Vec3 zoomedOut, float zoomAccel)
    : _camTran(camera),
      _camMaxRange(glm::length(zoomedOut)),
      _camMinRange(kNearestShare * _camMaxRange),
      _camZoomAccel(zoomAccel) {
    camera.transform().setPosition(zoomedOut);
    camera.transform().lookAt(CENTER_POS);
}

void Orbit::touch(int event, Vec3 position, float zoom) {
    // Measured in screen heights, so a drag over a quarter of the height turns 45 degrees at any
    // resolution. TOUCH_START only stores the position, which keeps a new finger from making the
    // camera jump.
    if (event == TouchCpn::TOUCH && position != _ofsPos)
        turn(Vec2(position - _ofsPos) / static_cast<float>(Screen::size().height) * kDegreesPerScreenHeight);
    if (event == TouchCpn::TOUCH_START || event == TouchCpn::TOUCH)
        _ofsPos = position;
    if (event == TouchCpn::PINCH)
        zoomBy(zoom * _camZoomAccel);
}

void Orbit::turn(Vec2 degrees) {
    Transform& camera = _camTran->transform();
    const Vec3 arm = rotationAbout(kUp, -degrees.x) * (camera.position() - CENTER_POS);
    const float height = glm::degrees(std::asin(glm::normalize(arm).y));
    // A positive dip lowers the camera, so these bounds keep it within 88 degrees up or down. At a
    // height of 80, a dip of -20 is cut to -8.
    const float dip = std::clamp(degrees.y, height - kSteepest, height + kSteepest);
    camera.setPosition(CENTER_POS + rotationAbout(glm::cross(kUp, arm), dip) * arm);
    camera.lookAt(CENTER_POS);
}

void Orbit::zoomBy(float change) {
    Transform& camera = _camTran->transform();
    // Held within 0 and 1, so pinching past an end is not saved up and the way back answers at
    // once.
    _zoomScale = clamp01(_zoomScale + change);
    camera.setPosition(glm::normalize(camera.position()) * lerp(_camMaxRange, _camMinRange, _zoomScale));
    camera.lookAt(CENTER_POS);
}

} // namespace Kavo::Pomu::App::Viewer
