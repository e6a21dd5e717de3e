/*
 * Records a square of the screen as an animated GIF while the game goes on. `Record` is the outer
 * routine: it holds a `Session`, reports progress and waits. Meanwhile `onLateUpdate` counts time,
 * and `onRendered` collects pictures until time is up, then starts `encode`, which leaves its
 * result in `bytes`. `capturing` covers only the taking of pictures, `recording` the whole run;
 * once `recording` is cleared, `Record` ends without a result.
 */
#include "media/screen_recorder.h"

#include "common/utils/debug.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "media/gif/gif_encoder.h"
#include "media/photo_album.h"

#include <sstream>

namespace Kavo::Common::Components {

using namespace Engine;

namespace {

/// The real seconds that `work` takes.
template <class Work>
double timed(Work work) {
    const double start = Time::real();
    work();
    return Time::real() - start;
}

} // namespace

/// What a recording changes, put back however its routine ends.
class ScreenRecorder::Session {
public:
    explicit Session(ScreenRecorder& recorder) : _recorder(recorder), _scale(Time::settings().scale) {
        Time::Settings& time = Time::settings();
        // With a target of 60 and an `fps` of 10 this is 6, and the time scale drops to a sixth.
        // The lower bound of 1 keeps the scale from being divided by zero when `fps` exceeds the
        // target.
        const int framesPerShot = std::max(time.targetFrameRate / recorder.fps, 1);
        time.captureRate = recorder.fps;
        time.scale /= static_cast<float>(framesPerShot);
        recorder.capturing = recorder.recording = true;
    }

    Session(const Session&) = delete;

    // Runs on a normal end and also when the suspended routine is destroyed. The recorder may be
    // gone by then, so the global time settings are restored without it.
    ~Session() {
        Time::settings().captureRate = 0;
        Time::settings().scale = _scale;
        if (ScreenRecorder* recorder = _recorder.get()) {
            recorder->capturing = recorder->recording = false;
            // The encoder must stop before `frames` is cleared, because it holds a reference into
            // that list while it is suspended.
            recorder->_encoding.stop();
            recorder->bytes.reset();
            recorder->frames.clear();
        }
    }

private:
    Handle<ScreenRecorder> _recorder;
    float _scale;
};

void ScreenRecorder::onStart() {
    _timer = FrameTimer(fps);
    const Size screen = Screen::size();
    const auto radius = static_cast<float>(sideFor(screen.width));
    // Centres the square: on a screen of 1000 by 600, a side of 400 puts the corner at 300, 100.
    const Vec2 corner = Vec2(screen.width / 2, screen.height / 2) - radius / 2;
    captureRect = {corner.x, corner.y, radius, radius};
}

Routine ScreenRecorder::Record(Progress capture_cb, Callback<void(bool)> captured_cb, Progress encode_cb,
                               Result encoded_cb) {
    // A capture rate that is still set belongs to an interrupted recording that has not yet tidied up.
    if (recording || Time::settings().captureRate > 0 || !running())
        co_return;
    const Session session(*this);
    ts.clear();
    startTime = Time::now();
    encodingCallback = std::move(encode_cb);

    for (bool taking = true; taking && recording;) {
        // Read before the report, so that the final count is still reported once after capturing
        // has ended.
        taking = capturing;
        capture_cb(taken(), expected());
        co_await NextFrame{};
    }
    if (recording)
        captured_cb(true);
    co_await Until{[this] { return !_encoding.running() || !recording; }};
    // `bytes` is filled only at the end of `encode`, so a stopped encoding delivers nothing.
    if (recording && bytes)
        encoded_cb(ts, std::move(*bytes));
}

// The path is ignored, since `PhotoAlbum` chooses the place. Failure comes as an exception, so
// true is the only value returned.
bool ScreenRecorder::Save(ByteView bytes, const Path& /*save_path*/) {
    PhotoAlbum::SaveImage(bytes, "", "");
    return true;
}

// Time is counted here and not after rendering, so that only the frames which are taken need to be drawn.
void ScreenRecorder::onLateUpdate() {
    if (capturing)
        _timer.add(Time::delta());
}

bool ScreenRecorder::timeUp() const {
    return Time::now() > startTime + captureTime;
}

bool ScreenRecorder::needsPixels() const {
    // Pixels are also asked for when time is up and no frame is due, since `onRendered` is what
    // ends the capture.
    return capturing && (frameDue() || timeUp());
}

void ScreenRecorder::onRendered() {
    if (!capturing)
        return;
    if (frameDue()) {
        _timer.restart();
        ts.push_back(Texture::create(readPixels(captureRect)));
        // The encoder gets its own copy to shrink and flip; the texture in `ts` stays unchanged
        // for the receiver.
        frames.emplace_back(*ts.back());
    }
    if (timeUp()) {
        // Cleared before the encoder starts, so that `frames` no longer grows while `encode` walks
        // through it.
        capturing = false;
        _encoding = start(encode());
    }
}

void ScreenRecorder::shrink(GIF::GIFImage& frame) const {
    if (useBilinearScaling)
        frame.ResizeBilinear(frame.Width() / downScale, frame.Height() / downScale);
    else
        frame.Resize(downScale);
}

// Spreads the work on each picture over four game frames, so that the game is not held up for the
// whole of it. The callback is told 0 first, then the count after each picture.
Routine ScreenRecorder::encode() {
    Debug::Log("Encode Start");
    const double began = Time::real();
    int encoded = 0;
    encodingCallback(encoded, expected());

    std::ostringstream stream;
    GIF::GIFEncoder writer(stream);
    writer.repeat = 0;
    writer.setFPS(static_cast<float>(fps));
    writer.Start();
    for (GIF::GIFImage& frame : frames) {
        // Shrinking comes first, so that fewer rows have to be flipped. Both must be done before
        // `ImgBefore`, which keeps a view of the pixels until `ImgAfter`.
        if (downScale != 1)
            shrink(frame);
        frame.Flip();
        Debug::Log(fmt::format("ColorTbl: {}", timed([&] { writer.ImgBefore(frame); })));
        co_await NextFrame{};

        const int count = frame.Width() * frame.Height();
        const int half = count / 2;
        double remapping = timed([&] { writer.ImgProcess(frame, 0, half); });
        co_await NextFrame{};
        // The second part takes the odd pixel: 15 are split into 7 and 8.
        remapping += timed([&] { writer.ImgProcess(frame, half, count - half); });
        co_await NextFrame{};
        Debug::Log(fmt::format("RemapPxl: {}", remapping));

        writer.ImgAfter(frame);
        Debug::Log(fmt::format("n:{} {}x{}", ++encoded, frame.Width(), frame.Height()));
        encodingCallback(encoded, expected());
        co_await NextFrame{};
    }
    writer.Finish();
    // Set only after `Finish`, so `bytes` never holds a partial file.
    bytes.emplace(stream.view().begin(), stream.view().end());
    Debug::Log(fmt::format("Done: {} MB", static_cast<double>(bytes->size()) / 1024 / 1024));
    Debug::Log(fmt::format("Encode End: {}", Time::real() - began));
}

} // namespace Kavo::Common::Components
