/*
 * Feeds a texture from a camera or video file, turned sideways like a phone's sensor picture.
 * `play` puts a `Pump` component into the lasting world, which opens the reader, follows the clock
 * each frame and updates the texture that it shares with the feed. `pause` only disables the pump,
 * while `stop` closes it, so that the next `play` looks the device up anew.
 */
#include "device/video/camera_feed.h"

#include "device/services.h"
#include "device/video/video_reader.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <cmath>

namespace Device {
namespace {

using Engine::Bitmap;

constexpr int kDefaultLength = 640;

/// The portrait middle of an upright picture, turned as a phone's sensor gives it.
Bitmap sideways(const Bitmap& upright, bool frontFacing) {
    // An upright 640x480 picture gives 480x360: its height becomes the width, and the middle 360
    // columns, from margin 140 on, become the rows. A picture narrower than three quarters of its
    // height keeps its full width.
    Bitmap turned(upright.height(), std::min(upright.width(), upright.height() * 3 / 4));
    const int margin = (upright.width() - turned.height()) / 2;
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            turned.at(x, y) = frontFacing ? upright.at(margin + y, turned.width() - 1 - x)
                                          : upright.at(margin + turned.height() - 1 - y, x);
    return turned;
}

} // namespace

/// Keeps the texture up to date while it is enabled. A video file goes round and round.
class CameraFeed::Pump : public Engine::Component {
public:
    // The reader must be declared before `_length`, whose limit is the reader's height. The feed
    // is only read here and not kept.
    Pump(const CameraDevice& device, const CameraFeed& feed)
        : _reader(std::in_place, device.name, feed._framesPerSecond),
          _frontFacing(device.isFrontFacing),
          _texture(feed._texture),
          _length(std::clamp(feed._length > 0 ? feed._length : kDefaultLength, 2, _reader->height())) {
        // The first picture is shown at once, so the texture has its real size when `play`
        // returns.
        _reader->moveTo(0);
        show();
    }

    void onUpdate() override {
        _seconds += Engine::Time::unscaledDelta();
        // A file of 10 seconds is at 2.5 after 12.5 seconds. A source without a duration gets the
        // running time as it is.
        if (_reader->moveTo(_reader->duration() > 0 ? std::fmod(_seconds, _reader->duration()) : _seconds))
            show();
    }

    /// Frees the device now, so that it can be opened again in this frame.
    void close() {
        _reader.reset();
        object().destroy();
    }

private:
    void show() {
        // `_length` is the upright height, which becomes the longer side after turning. A
        // 1920x1080 source at length 480 is read at 853x480, then cropped and turned to 480x360.
        const int width = std::max(_reader->width() * _length / _reader->height(), 2);
        _texture->update(sideways(_reader->picture(width, _length), _frontFacing));
    }

    std::optional<VideoReader> _reader;
    bool _frontFacing;
    Engine::TexturePtr _texture;
    int _length;
    double _seconds = 0;
};

CameraFeed::CameraFeed(std::string deviceName, int width, int height, int framesPerSecond)
    : _deviceName(std::move(deviceName)),
      _length(std::max(width, height)),
      _framesPerSecond(framesPerSecond),
      _texture(Engine::Texture::create(Bitmap(16, 12, {0, 0, 0, 255}))) {}

CameraFeed::~CameraFeed() {
    // The pump lives in the lasting world and would otherwise go on holding the device after the
    // feed is gone.
    stop();
}

void CameraFeed::play() {
    _playing = true;
    if (_pump) {
        // Resumes with the reader already open, at the time where it was paused.
        _pump->setEnabled(true);
        return;
    }
    Engine::SceneObject& object = Engine::World::lasting().createChild("CameraFeed");
    try {
        const std::vector<CameraDevice>& cameras = services().cameras;
        // With no cameras, `begin` equals `end`, so an empty name ends in the same error as an
        // unknown one.
        const auto device = _deviceName.empty()
                                ? cameras.begin()
                                : std::ranges::find(cameras, _deviceName, &CameraDevice::name);
        if (device == cameras.end())
            throw std::runtime_error("There is no camera '" + _deviceName + "'");
        _pump = object.add<Pump>(*device, *this);
    } catch (const std::runtime_error& failure) {
        Engine::Log::warning(failure.what());
        // Blackens the texture at its present size, which is 16x12 if nothing has played yet.
        // `_pump` stays empty, so another `play` tries again, while `isPlaying` remains true.
        _texture->update(Bitmap(width(), height(), {0, 0, 0, 255}));
        object.destroy();
    }
}

void CameraFeed::pause() {
    _playing = false;
    if (_pump)
        _pump->setEnabled(false);
}

void CameraFeed::stop() {
    pause();
    if (_pump) {
        // Closing releases the reader at once; clearing the handle then makes the next `play`
        // build a new pump.
        _pump->close();
        _pump = nullptr;
    }
}

} // namespace Device
