/*
 * Takes a still or a recording and leaves it, encoded and with a thumbnail, in the fields that the
 * popup reads. Both ways end in keepShot; when it is not reached, _saveBytes stays empty, by which
 * CameraState knows that there is nothing to show. readyForNextShot undoes what a shot locked or
 * paused and must run before the next one.
 */
#include "data/const.h"
#include "engine/render/image_effect.h"
#include "home/photo/camera_ctrl.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Home::Ctrl {

using namespace Engine;
using Kavo::Common::Components::ScreenRecorder;

namespace {
constexpr int kFlashFrames = 5;
}

Routine CameraCtrl::takeStill() {
    const Reply<TexturePtr> still;
    _capture->Take(still);
    co_await Until{[&] { return static_cast<bool>(still); }};
    if (!*still)
        co_return;

    Ui::Box& frame = _popSavePhotoImg->box();
    const float tallness = static_cast<float>(Main::DeviceHeight()) / static_cast<float>(Main::DeviceWidth());
    // Keeps the frame's width and gives it the device's proportions: a width of 300 on a 1080 by
    // 1920 device becomes 300 by 533.
    frame.setSize(frame.size().x * Vec2(1, tallness));
    _popSavePhotoImg->texture = *still;

    // Encoding takes a moment, which passes unnoticed under the flash.
    auto& flash = _camUi->object().require<ColorOverlay>();
    flash.setEnabled(true);
    for (int shown = 0; shown < kFlashFrames; ++shown)
        co_await NextFrame{};
    keepShot((*still)->bitmap().encodePng(), **still);
    flash.setEnabled(false);
}

Routine CameraCtrl::takeRecording() {
    const auto showSeconds = [this](int taken, int /*expected*/) {
        // Whole seconds make the gauge move in steps: 25 pictures at 10 per second count as 2,
        // which fills two thirds of a captureTime of 3.
        const int seconds = taken / _recorder->fps;
        _imgBar->fillAmount = static_cast<float>(seconds) / static_cast<float>(_recorder->captureTime);
    };
    const auto cover = [this](bool) {
        _loading->setActive(true);
        _cameraPreview->PausePreview();
    };
    const auto showPercent = [this](int encoded, int expected) {
        // Multiplied before the integer division, otherwise 5 of 20 would show 0 instead of 25.
        _loadingProgress->setText(std::to_string(encoded * 100 / expected));
    };
    const auto keep = [this](const ScreenRecorder::Textures& frames, Bytes gif) {
        _previewFrames = frames;
        _popSaveGifImg->texture = frames.at(0);
        keepShot(std::move(gif), *frames.front());
    };

    // A disabled scroll view refuses to turn the page, so the kind cannot change during the
    // recording. readyForNextShot enables it again.
    _snapScroll->setEnabled(false);
    _barFrame->setActive(true);
    co_await _recorder->Record({this, showSeconds}, {this, cover}, {this, showPercent}, {this, keep});
    _loading->setActive(false);
    _barFrame->setActive(false);
}

void CameraCtrl::keepShot(Bytes bytes, const Texture& cover) {
    _saveBytes = std::move(bytes);
    _saveThumbBytes = MakeThumb(cover, Const::ALBUM_THUMB_W)->bitmap().encodePng();
}

TexturePtr CameraCtrl::MakeThumb(const Texture& source, int width) {
    // The height follows from the source's proportions: 1080 by 1920 at a width of 100 gives 177.
    return Texture::create(source.bitmap().scaled(width, width * source.height() / source.width()));
}

void CameraCtrl::Cleanup() {
    _previewFrames = {};
    _saveBytes = _saveThumbBytes = {};
    _popSavePhotoImg->texture = _popSaveGifImg->texture = nullptr;
}

void CameraCtrl::readyForNextShot() {
    Cleanup();
    _recorder->Clean();
    SkipMsg(); // What was pressed or dragged meanwhile.
    _btnShutter->setInteractable(true);
    _snapScroll->setEnabled(true);
    // A recording paused the preview and deactivated its object, so AR mode has to start it again.
    if (_cameraMode == CameraMode::AR)
        _cameraPreview->StartPreview();
}

} // namespace Kavo::Pomu::App::Home::Ctrl
