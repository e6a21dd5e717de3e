#pragma once

#include "device/video/camera_device.h"
#include "device/video/camera_feed.h"
#include "engine/render/camera.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// On an object that draws a quad: fills an orthographic camera's view with a device camera's picture.
class CameraQuad : public Engine::Component {
public:
    static constexpr int CamTexFps = 30;

    /// With none, the object is deactivated.
    void SetWebCam(const std::optional<Device::CameraDevice>& device);

    void onStart() override;

    /// The main camera unless one is set.
    Engine::Handle<Engine::Camera> _camera;

private:
    Engine::Camera& camera();

    std::optional<Device::CameraFeed> _webCamTexture;
};

} // namespace Kavo::Pomu::App::Home::Cpnt
