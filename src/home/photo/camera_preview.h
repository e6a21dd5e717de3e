#pragma once

#include "device/video/camera_device.h"
#include "device/video/camera_feed.h"
#include "engine/ui/image.h"

namespace Kavo::Pomu::App::Home::Cpnt {

/// Shows a device camera's live picture, which arrives sideways, by turning its own object upright.
class CameraPreview : public Engine::Component {
public:
    static constexpr int CamTexFps = 30;

    bool HasPermissions() const { return _hasPermissions; }
    bool IsInitialized() const { return _webCamTexture.has_value(); }
    /// Null when the device has none.
    const Device::CameraDevice* ActiveCamera() const;

    /// Does nothing when it is initialised.
    void Initialize();
    // Starting and switching need a camera.
    void StartPreview();
    void SwitchPreview();
    // These three deactivate the object.
    void PausePreview();
    void StopPreview();
    void Release();
    /// Waits until the camera plays, and fits the picture to it.
    Engine::Routine WaitStart();

    void onEnable() override { Initialize(); }
    void onDisable() override { wantPlay = false; }

    /// Under this object, with an aspect fitter.
    Engine::Handle<Engine::Ui::RawImage> picture;

private:
    void OnPreviewStart();

    bool _hasPermissions = false;
    std::optional<Device::CameraFeed> _webCamTexture;
    std::vector<Device::CameraDevice> _activeDevices;
    std::size_t _activeCamera = 0;
    bool wantPlay = false;
    bool isFirst = true;
};

/// Turns an object a quarter clockwise, which stands a camera's picture upright.
void turnUpright(Engine::Transform& transform);
/// The scale of an object so turned: a front camera shows a mirror image.
Engine::Vec3 mirroring(const Device::CameraDevice& camera, const Device::CameraFeed& feed);

} // namespace Kavo::Pomu::App::Home::Cpnt
