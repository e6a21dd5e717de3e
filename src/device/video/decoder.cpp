#include "device/video/decoder.h"

#include "device/video/capture_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Device {
namespace {

int checked(int result, const std::string& path) {
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(fmt::format("Cannot play {}: {}", path, reason));
}

AVFormatContext* openSource(const std::string& path, bool live, int framesPerSecond) {
    av_log_set_level(AV_LOG_FATAL);
    if (live)
        CaptureLibrary::registerAll();
    AVFormatContext* source = avformat_alloc_context();
    AVDictionary* options = nullptr;
    if (live) {
        source->flags |= AVFMT_FLAG_NONBLOCK;
        av_dict_set_int(&options, "framerate", framesPerSecond, 0);
    }
    const int result =
        live ? avformat_open_input(&source, path.c_str(), av_find_input_format("v4l2"), &options)
             : avformat_open_input(&source, ("file:" + path).c_str(), nullptr, nullptr);
    av_dict_free(&options);
    checked(result, path);
    return source;
}

/// The seconds that a frame lasts, for one that does not say.
double lengthOf(const AVFrame& frame, const AVStream& stream) {
    constexpr double kCommonFrame = 1. / 30;
    if (frame.pkt_duration > 0)
        return static_cast<double>(frame.pkt_duration) * av_q2d(stream.time_base);
    if (frame.sample_rate > 0)
        return static_cast<double>(frame.nb_samples) / frame.sample_rate;
    return stream.avg_frame_rate.num > 0 ? av_q2d(av_inv_q(stream.avg_frame_rate)) : kCommonFrame;
}

/// The end of the stream's last packet, for a file that does not give its length: read once, not decoded.
double measure(const std::string& path, int streamIndex) {
    AVFormatContext* source = openSource(path, false, 0);
    AVPacket* packet = av_packet_alloc();
    const AVStream& stream = *source->streams[streamIndex];
    std::int64_t end = 0;
    while (av_read_frame(source, packet) >= 0) {
        if (packet->stream_index == streamIndex && packet->pts != AV_NOPTS_VALUE)
            end = std::max(end, packet->pts + packet->duration);
        av_packet_unref(packet);
    }
    const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    const double seconds = static_cast<double>(end - start) * av_q2d(stream.time_base);
    av_packet_free(&packet);
    avformat_close_input(&source);
    return std::max(seconds, 0.);
}

} // namespace

Decoder::Decoder(const std::string& path, Stream stream, int framesPerSecond)
    : _live(std::filesystem::is_character_file(path)),
      _source(openSource(path, _live, framesPerSecond)),
      _packet(av_packet_alloc()),
      _frame(av_frame_alloc()),
      _spare(av_frame_alloc()) {
    if (!_live)
        checked(avformat_find_stream_info(_source.get(), nullptr), path);
    const AVCodec* codec = nullptr;
    const AVMediaType type = stream == Stream::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    _stream = checked(av_find_best_stream(_source.get(), type, -1, -1, &codec, 0), path);
    _codec.reset(avcodec_alloc_context3(codec));
    checked(avcodec_parameters_to_context(_codec.get(), _source->streams[_stream]->codecpar), path);
    checked(avcodec_open2(_codec.get(), codec, nullptr), path);
    // A bare stream does not give its length, which must be read off it, or the movie ends at once.
    _duration = static_cast<double>(std::max<std::int64_t>(_source->duration, 0)) / AV_TIME_BASE;
    if (_duration == 0 && !_live && _source->pb && (_source->pb->seekable & AVIO_SEEKABLE_NORMAL) != 0)
        _duration = measure(path, _stream);
}

bool Decoder::next() {
    for (int result = 0; (result = avcodec_receive_frame(_codec.get(), _spare.get())) != 0;) {
        if (result != AVERROR(EAGAIN))
            return false;
        if (av_read_frame(_source.get(), _packet.get()) < 0) {
            // An empty packet makes the codec give up the frames that it still holds.
            if (_live || avcodec_send_packet(_codec.get(), nullptr) < 0)
                return false;
            continue;
        }
        // A damaged packet is skipped: the picture before it stays a little longer.
        if (_packet->stream_index == _stream)
            avcodec_send_packet(_codec.get(), _packet.get());
        av_packet_unref(_packet.get());
    }
    std::swap(_frame, _spare);
    const AVStream& stream = *_source->streams[_stream];
    // A frame without a time follows the one before it, or anything that waits for a time would wait for
    // the whole file.
    if (_frame->best_effort_timestamp == AV_NOPTS_VALUE) {
        _untimed = true;
        _frameEnd = std::max(_frameEnd, 0.) + lengthOf(*_frame, stream);
        return true;
    }
    const double start = stream.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream.start_time);
    const double end =
        static_cast<double>(_frame->best_effort_timestamp) + static_cast<double>(_frame->pkt_duration);
    _frameEnd = (end - start) * av_q2d(stream.time_base);
    return true;
}

bool Decoder::seek(double seconds) {
    // Pictures without times are counted from the start, so that is the one place to go back to; ahead, they
    // are decoded on.
    if (_untimed && seconds >= _frameEnd)
        return true;
    const int result =
        _untimed ? av_seek_frame(_source.get(), _stream, 0, AVSEEK_FLAG_BYTE)
                 : av_seek_frame(_source.get(), -1, static_cast<std::int64_t>(seconds * AV_TIME_BASE),
                                 AVSEEK_FLAG_BACKWARD);
    if (result < 0)
        return false;
    avcodec_flush_buffers(_codec.get());
    _frameEnd = -1;
    return true;
}

const AVFrame* Decoder::frame() const {
    return _frame->data[0] ? _frame.get() : nullptr;
}

void Decoder::Release::operator()(AVFormatContext* source) const {
    avformat_close_input(&source);
}

void Decoder::Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void Decoder::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void Decoder::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

} // namespace Device
