#pragma once

#include "engine/core/lifetime.h"
#include "engine/render/texture.h"

#include <string>

namespace Device {

/// The live picture of one of `services().cameras`. As on a phone it arrives sideways: it is wider than high,
/// and stands upright once it is turned a quarter clockwise (a front camera's: anticlockwise).
class CameraFeed {
public:
    /// An empty name is the first camera. The size is the largest picture wanted, sideways; 0 leaves it to
    /// the device.
    explicit CameraFeed(std::string deviceName = {}, int width = 0, int height = 0, int framesPerSecond = 30);
    CameraFeed(const CameraFeed&) = delete;
    ~CameraFeed();

    const std::string& deviceName() const { return _deviceName; }
    /// Takes effect at the next `play` after a `stop`.
    void setDeviceName(std::string name) { _deviceName = std::move(name); }

    /// A camera that cannot be opened gives a warning and a black picture, so that nobody waits for it for
    /// ever.
    void play();
    /// Holds the picture and keeps the camera open.
    void pause();
    void stop();
    bool isPlaying() const { return _playing; }
    bool isVerticallyMirrored() const { return false; }

    /// The same texture for the feed's whole life. It has its size from `play` on.
    const Engine::TexturePtr& texture() const { return _texture; }
    int width() const { return _texture->width(); }
    int height() const { return _texture->height(); }

private:
    class Pump;

    std::string _deviceName;
    int _length; ///< The longer side asked for.
    int _framesPerSecond;
    bool _playing = false;
    Engine::TexturePtr _texture;
    Engine::Handle<Pump> _pump;
};

} // namespace Device
