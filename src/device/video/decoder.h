#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace Device {

/// Decodes one stream of a local video file or a capture device, frame by frame.
class Decoder {
public:
    enum class Stream { Pictures, Sound };

    /// Throws std::runtime_error when the source cannot be opened or has no such stream.
    /// `framesPerSecond` is asked of a capture device.
    Decoder(const std::string& path, Stream stream, int framesPerSecond = 30);

    /// A capture device: it has no end and cannot seek.
    bool isLive() const { return _live; }
    /// In seconds; 0 for a capture device. A file that does not tell is read through once to find out.
    double duration() const { return _duration; }

    /// Decodes the next frame. False at the end, or while a capture device has nothing new; `frame` is then
    /// unchanged.
    bool next();
    /// Makes `next` go on from the key frame at or before a time; in pictures without times, from the start
    /// or from where it is. False, and nothing changed, when the source cannot seek.
    bool seek(double seconds);

    /// Null before the first.
    const AVFrame* frame() const;
    /// The seconds from the start at which `frame` ends; below 0 before the first and after a seek. For a
    /// frame without a time, the end of the one before it and its length.
    double frameEnd() const { return _frameEnd; }
    const AVCodecContext& codec() const { return *_codec; }

private:
    struct Release {
        void operator()(AVFormatContext* source) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    bool _live;
    Owned<AVFormatContext> _source;
    Owned<AVCodecContext> _codec;
    Owned<AVPacket> _packet;
    Owned<AVFrame> _frame;
    Owned<AVFrame> _spare;
    int _stream = 0;
    double _duration = 0;
    double _frameEnd = -1;
    bool _untimed = false;
};

} // namespace Device
