#pragma once

#include "device/video/decoder.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

struct SwsContext;

namespace Device {

/// The pictures of a video file or a capture device, by time.
class VideoReader {
public:
    /// Throws std::runtime_error when the source cannot be opened.
    explicit VideoReader(const std::string& path, int framesPerSecond = 30);
    VideoReader(const VideoReader&) = delete;
    ~VideoReader();

    int width() const;
    int height() const;
    /// In seconds; 0 for a capture device.
    double duration() const { return _decoder.duration(); }

    /// Moves to the picture that is due at a time, or to a capture device's newest. True when that is another
    /// one.
    bool moveTo(double seconds);
    /// The current picture at a size; black before the first.
    Engine::Bitmap picture(int width, int height);

private:
    Decoder _decoder;
    double _time = 0;
    SwsContext* _converter = nullptr;
};

/// The whole sound of a video file; null when it has none.
Engine::AudioClipPtr readSoundtrack(const std::string& path);

} // namespace Device
