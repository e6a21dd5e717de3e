/*
 * Samples the rendered screen at a fixed rate, then encodes the images on a worker and writes one
 * GIF. onRendered collects frames until the time is up and starts writeFile, which takes them over
 * and waits for the worker without blocking the game. The capture rate is a shared setting, so
 * both the end of encoding and the object's destruction reset it to zero.
 */
#include "media/capture_to_gif.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "media/gif/gif_encoder.h"

#include <future>
#include <sstream>

using namespace Engine;

void Capture2GIF::onStart() {
    Time::settings().captureRate = fps;
    _timer = Kavo::Common::Components::FrameTimer(fps);
    startTime = Time::now();
}

void Capture2GIF::onDestroy() {
    Time::settings().captureRate = 0;
}

void Capture2GIF::onRendered() {
    if (!capture)
        return;
    _timer.add(Time::delta());
    if (_timer.due()) {
        _timer.restart();
        const Size screen = Screen::size();
        frames.emplace_back(
            Texture(readPixels({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)})));
    }
    // Counted from onStart, not from the first frame: with `capture` set one second in, a limit of
    // 3 leaves two.
    if (Time::now() > startTime + captureTime) {
        // Cleared here, or each later frame would start another file.
        capture = false;
        start(writeFile());
    }
}

std::string Capture2GIF::_Encode(Frames frames, int fps) {
    std::ostringstream stream;
    Kavo::Common::GIF::GIFEncoder writer(stream);
    writer.repeat = 0;
    writer.setFPS(static_cast<float>(fps));
    writer.Start();
    for (auto& frame : frames) {
        frame.Flip();
        writer.AddFrame(frame);
    }
    writer.Finish();
    return std::move(stream).str();
}

Routine Capture2GIF::writeFile() {
    const Application::Errand errand;
    auto bytes = std::async(std::launch::async, _Encode, std::exchange(frames, {}), fps);
    co_await Until{[&] { return bytes.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    Time::settings().captureRate = 0;
    Files::replace(Time::localText(Time::calendar(), "%Y%m%d-%H%M%S.gif"), bytes.get());
}
