#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <string>

namespace Device {

class MovieScreen;

/// Plays a packaged movie with its sound, timed by the engine's clock. While it plays, the picture covers the
/// screen on an overlay canvas of its own, which takes no touches.
class VideoPlayer : public Engine::Component {
public:
    /// A resource path without extension, such as "movies/opening".
    std::string movie;
    /// Of the canvas; whatever must show over the movie needs a higher one.
    int sortOrder = 0;

    /// Raised when the movie has played to its end. One that is missing or damaged logs an error and ends
    /// too. Its last picture stays until `stop`.
    Engine::Signal<> ended;

    void rewind();
    /// Does nothing while playing.
    void play();
    /// Takes the picture away and rewinds, without raising `ended`.
    void stop();
    bool isPlaying() const { return _playing; }

protected:
    void onUpdate() override;
    void onDisable() override { stop(); }

private:
    Engine::Handle<MovieScreen> _screen;
    bool _playing = false;
};

} // namespace Device
