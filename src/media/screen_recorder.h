#pragma once

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "media/frame_timer.h"
#include "media/gif/gif_image.h"

namespace Kavo::Common::Components {

/// On a camera's object: records a square in the middle of the screen, as that camera leaves it, into a
/// looping GIF. Meanwhile game time moves by a fixed step a frame, so a slow frame does not show.
class ScreenRecorder : public Engine::CameraHook {
public:
    using Textures = std::vector<Engine::TexturePtr>;
    /// The frames done, and those expected.
    using Progress = Engine::Callback<void(int, int)>;
    using Result = Engine::Callback<void(const Textures&, Engine::Bytes)>;

    /// The side of the recorded square on a screen of that width.
    static constexpr int sideFor(int screenWidth) { return screenWidth * 3 / 5; }

    /// Takes the frames, then encodes them over four of the game's frames each. It ends at once while another
    /// recording is under way, and without `encoded_cb` when the recorder is disabled. However it ends, time
    /// runs normally afterwards.
    Engine::Routine Record(Progress capture_cb, Engine::Callback<void(bool)> captured_cb, Progress encode_cb,
                           Result encoded_cb);
    /// Lets go of the last recording's textures.
    void Clean() { ts.clear(); }
    /// Into the device's gallery.
    static bool Save(Engine::ByteView bytes, const Engine::Path& save_path);

    void onStart() override;
    void onDisable() override { capturing = recording = false; }
    bool needsPixels() const override;
    void onRendered() override;
    void onLateUpdate() override;

    /// At most the game's frame rate.
    int fps = 5;
    /// Seconds of game time.
    int captureTime = 6;
    int downScale = 1;
    bool useBilinearScaling = true;

    /// Frames are being taken.
    bool capturing = false;
    /// From the start until the GIF has been handed over.
    bool recording = false;

private:
    class Session;

    int taken() const { return static_cast<int>(frames.size()); }
    int expected() const { return fps * captureTime; }
    bool frameDue() const { return _timer.due() && taken() < expected(); }
    bool timeUp() const;
    Engine::Routine encode();
    void shrink(GIF::GIFImage& frame) const;

    Engine::Rect captureRect;
    std::vector<GIF::GIFImage> frames;
    Textures ts;
    std::optional<Engine::Bytes> bytes;
    double startTime = 0;
    Progress encodingCallback;
    FrameTimer _timer;
    Engine::Task _encoding;
};

} // namespace Kavo::Common::Components
