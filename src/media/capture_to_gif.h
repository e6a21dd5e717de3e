#pragma once

#include "engine/render/camera.h"
#include "media/frame_timer.h"
#include "media/gif/gif_image.h"

/// On a camera's object: records the whole screen from its start, and writes the GIF into the working
/// directory, named after the time.
class Capture2GIF : public Engine::CameraHook {
public:
    void onStart() override;
    void onDestroy() override;
    bool needsPixels() const override { return capture; }
    void onRendered() override;

    int fps = 15;
    /// Seconds of game time.
    int captureTime = 3;
    /// Frames are taken only while this is set.
    bool capture = false;

private:
    using Frames = std::vector<Kavo::Common::GIF::GIFImage>;

    /// Runs on a worker thread.
    static std::string _Encode(Frames frames, int fps);
    Engine::Routine writeFile();

    Frames frames;
    double startTime = 0;
    Kavo::Common::Components::FrameTimer _timer;
};
