/*
 * Draws a device camera's feed on a quad scaled to fill the view. The feed is made for the first
 * camera and reused for later ones, stopped before it changes device.
 */
#include "home/photo/camera_quad.h"

#include "common/utils/debug.h"
#include "engine/core/screen.h"
#include "engine/render/drawable.h"
#include "home/photo/camera_preview.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

void CameraQuad::onStart() {
    turnUpright(transform());
}

Camera& CameraQuad::camera() {
    if (!_camera)
        _camera = Camera::main();
    return *_camera;
}

void CameraQuad::SetWebCam(const std::optional<Device::CameraDevice>& device) {
    object().setActive(device.has_value());
    if (_webCamTexture)
        _webCamTexture->stop();
    if (!device)
        return;
    if (!_webCamTexture) {
        _webCamTexture.emplace(device->name, Screen::size().height, Screen::size().width, CamTexFps);
        object().require<Drawable>().material().texture = _webCamTexture->texture();
    }
    _webCamTexture->setDeviceName(device->name);

    const float height = 2 * camera().orthographicSize;
    // The quad lies on its side, so its x takes the view's height and its y the width. An
    // orthographic size of 5 with an aspect of 0.5 gives (10, 5, 1) before mirroring.
    const Vec3 scale = Vec3(height, height * camera().aspect(), 1) * mirroring(*device, *_webCamTexture);
    transform().setLocalScale(scale);
    Debug::Log(fmt::format("Mrr/Frt localScale: {}/{} ({}, {}, {})", _webCamTexture->isVerticallyMirrored(),
                           device->isFrontFacing, scale.x, scale.y, scale.z));
    _webCamTexture->play();
}

} // namespace Kavo::Pomu::App::Home::Cpnt
