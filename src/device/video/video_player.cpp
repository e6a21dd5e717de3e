#include "device/video/video_player.h"

#include "device/overlay.h"
#include "device/video/movie_screen.h"
#include "engine/core/log.h"

namespace Device {

void VideoPlayer::rewind() {
    if (_screen)
        _screen->playFrom(0);
}

void VideoPlayer::play() {
    if (_playing)
        return;
    stop();
    _playing = true;
    Engine::SceneObject& overlay = createOverlay("Movie", sortOrder);
    try {
        _screen = overlay.add<MovieScreen>(movie);
    } catch (const std::runtime_error& failure) {
        Engine::Log::error(failure.what());
        removeOverlay(overlay);
    }
}

void VideoPlayer::stop() {
    _playing = false;
    if (_screen)
        removeOverlay(_screen->object());
    _screen = nullptr;
}

void VideoPlayer::onUpdate() {
    if (!_playing || (_screen && !_screen->hasEnded()))
        return;
    // The last picture stays until `stop`, so that what comes next need not be ready in this frame.
    _playing = false;
    ended();
}

} // namespace Device
