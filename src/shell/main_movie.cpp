/*
 * Passes the opening movie's controls on to the shell's video player, each behind `hasMovie`.
 */
#include "device/video/video_player.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

bool Main::hasMovie() {
    return _sInst && _sInst->_videoPlayer;
}

void Main::StartMovie() {
    if (!hasMovie())
        return;
    _sInst->_videoPlayer->rewind();
    _sInst->_videoPlayer->play();
}

void Main::StopMovie() {
    if (hasMovie())
        _sInst->_videoPlayer->stop();
}

void Main::DestroyMovie() {
    // The handle is emptied before the player is destroyed, so `hasMovie` is already false while
    // that runs.
    if (hasMovie())
        std::exchange(_sInst->_videoPlayer, {})->destroy();
}

void Main::SetMovieEndEvent(Action handler) {
    if (hasMovie())
        _sInst->_videoPlayer->ended.connect(std::move(handler));
}

} // namespace Kavo::Pomu::App
