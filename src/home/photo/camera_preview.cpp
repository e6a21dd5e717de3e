/*
 * Plays a device camera's feed on a UI picture. StartPreview and SwitchPreview point the feed at
 * the active camera, and WaitStart, awaited afterwards, puts its texture on the picture. Release
 * drops the feed, and Initialize makes a new one at the next activation.
 */
#include "home/photo/camera_preview.h"

#include "device/services.h"
#include "engine/ui/layout.h"

namespace Kavo::Pomu::App::Home::Cpnt {

using namespace Engine;

void turnUpright(Transform& transform) {
    transform.setLocalRotation(transform.localRotation() * rotationFromEuler({0, 0, -90}));
}

Vec3 mirroring(const Device::CameraDevice& camera, const Device::CameraFeed& feed) {
    return {camera.isFrontFacing ? -1 : 1, feed.isVerticallyMirrored() ? -1 : 1, 1};
}

const Device::CameraDevice* CameraPreview::ActiveCamera() const {
    return _activeCamera < _activeDevices.size() ? &_activeDevices[_activeCamera] : nullptr;
}

void CameraPreview::Initialize() {
    if (IsInitialized())
        return;
    _webCamTexture.emplace("", 0, 0, CamTexFps);
    _activeDevices = Device::services().cameras;
    // The turn adds to the present rotation, so it must happen once only, even when the feed is
    // made again after Release.
    if (std::exchange(isFirst, false))
        turnUpright(transform());
    _hasPermissions = true;
}

void CameraPreview::StartPreview() {
    // Comes first because enabling creates a missing feed, without which OnPreviewStart would
    // throw.
    object().setActive(true);
    OnPreviewStart();
}

void CameraPreview::SwitchPreview() {
    if (++_activeCamera >= _activeDevices.size())
        _activeCamera = 0;
    OnPreviewStart();
}

void CameraPreview::PausePreview() {
    if (IsInitialized())
        _webCamTexture->pause();
    object().setActive(false);
}

void CameraPreview::StopPreview() {
    if (IsInitialized())
        _webCamTexture->stop();
    object().setActive(false);
}

void CameraPreview::Release() {
    object().setActive(false);
    picture->color = Color::hex(0x000000);
    // The picture lets go of the feed's texture before the feed itself is destroyed.
    picture->texture = nullptr;
    _webCamTexture.reset();
    _activeCamera = 0;
}

void CameraPreview::OnPreviewStart() {
    const Device::CameraDevice& camera = _activeDevices.at(_activeCamera);
    Device::CameraFeed& feed = _webCamTexture.value();
    wantPlay = true;
    feed.stop();
    feed.setDeviceName(camera.name);
    feed.play();
    transform().setLocalScale(mirroring(camera, feed));
}

Routine CameraPreview::WaitStart() {
    // Disabling clears wantPlay, which ends the wait. It is tested first because Release may have
    // emptied the feed by then.
    co_await Until{[this] { return !wantPlay || _webCamTexture->isPlaying(); }};
    if (!picture || !_webCamTexture)
        co_return;
    picture->object().require<Ui::AspectFitter>().ratio =
        static_cast<float>(_webCamTexture->width()) / static_cast<float>(_webCamTexture->height());
    picture->color = {};
    picture->texture = _webCamTexture->texture();
}

} // namespace Kavo::Pomu::App::Home::Cpnt
