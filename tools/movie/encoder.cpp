/*
 * Encodes RGBA pictures and an optional soundtrack through the FFmpeg libraries. The constructor
 * opens the encoders and writes the header, and addFrame converts and encodes each picture at
 * once. Sound waits for finish, because its length and fade depend on how many pictures came. The
 * pts of the picture frame is therefore both the next timestamp and the running length of the
 * movie.
 */
#include "tools/movie/encoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Movie {
namespace {

constexpr int kQuantiser = 2;
// Eight tenths of a second, counted in sound frames.
constexpr float kFadeOutFrames = Sound::kRate * .8f;

// FFmpeg calls report failure as a negative number, which this turns into an exception.
void check(int result, const char* doing) {
    if (result >= 0)
        return;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string("movie: cannot ") + doing + ": " + reason);
}

/// One stream of the file with its encoder and the frame that feeds it.
struct Stream {
    explicit Stream(AVCodecID id) : codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {}
    // The pointers are owned, so a copy would free them twice.
    Stream(const Stream&) = delete;
    // The stream belongs to the format context and goes with it in ~State.
    ~Stream() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
    }

    // The codec's settings must be complete before this call, as opening fixes them.
    void open(AVFormatContext* file) {
        codec->flags |= AV_CODEC_FLAG_BITEXACT;
        // Such containers keep the codec's setup in their header, and the encoder must know that
        // before it opens.
        if (file->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(codec, nullptr, nullptr), "open the encoder");
        stream = avformat_new_stream(file, nullptr);
        // Only a proposal: writing the header may change it, hence the rescaling in write.
        stream->time_base = codec->time_base;
        check(avcodec_parameters_from_context(stream->codecpar, codec), "describe a stream");
        frame->pts = 0;
    }

    /// Encodes a frame, or with null whatever the encoder still holds.
    void write(AVFormatContext* file, const AVFrame* input) const {
        check(avcodec_send_frame(codec, input), "encode");
        // One frame may yield no packet or several, so this drains whatever is ready. After a null
        // input the encoder takes no more frames.
        while (avcodec_receive_packet(codec, packet) == 0) {
            packet->duration =
                std::max<std::int64_t>(packet->duration, 1); // Else the last picture is cut off.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(file, packet), "write");
        }
    }

    AVCodecContext* codec;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AVStream* stream = nullptr;
};

} // namespace

struct Encoder::State {
    ~State() {
        sws_freeContext(toYuv);
        // The file is null if making the container failed. After finish the handle inside it is
        // null too, and closing does nothing.
        if (file)
            avio_closep(&file->pb);
        avformat_free_context(file);
    }

    void openPictures(int width, int height, int framesPerSecond) {
        AVCodecContext& codec = *pictures.codec;
        AVFrame& frame = *pictures.frame;
        frame.width = codec.width = width;
        frame.height = codec.height = height;
        frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
        frame.quality = codec.global_quality = FF_QP2LAMBDA * kQuantiser;
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        // One tick is one picture, so pts is a plain count: at 30 a second, picture 45 falls at
        // 1.5 seconds.
        codec.time_base = {1, framesPerSecond};
        codec.gop_size = framesPerSecond;
        pictures.open(file);
        check(av_frame_get_buffer(&frame, 0), "allocate a picture");
        toYuv = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, codec.pix_fmt, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
    }

    void openSound() {
        AVCodecContext& codec = *sound.codec;
        AVFrame& frame = *sound.frame;
        frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = Sound::kRate;
        codec.time_base = {1, Sound::kRate};
        av_channel_layout_default(&codec.ch_layout, 2);
        sound.open(file);
        frame.ch_layout = codec.ch_layout;
        // The encoder sets its block size on opening, so the sound buffer can only be allocated
        // afterwards.
        frame.nb_samples = codec.frame_size;
        check(av_frame_get_buffer(&frame, 0), "allocate sound");
    }

    void writeSound() {
        AVFrame& frame = *sound.frame;
        // Turns the picture count into sound frames: 60 pictures at 30 a second give 2 * kRate.
        const std::int64_t end =
            av_rescale_q(pictures.frame->pts, pictures.codec->time_base, sound.codec->time_base);
        // Only whole blocks are written, so the sound may stop up to one block short of the
        // pictures.
        for (; frame.pts + frame.nb_samples <= end; frame.pts += frame.nb_samples) {
            // The encoder may still hold the last buffer, and writing into it would alter sound
            // already sent.
            check(av_frame_make_writable(&frame), "allocate sound");
            for (int i = 0; i < frame.nb_samples; ++i) {
                // The modulus repeats the soundtrack; finish calls this only when it is not empty.
                const Sound::Frame& sample = soundtrack[(frame.pts + i) % soundtrack.size()];
                // The frames left over the fade's length: halfway through the fade the gain is .5,
                // and before it the cap holds 1.
                const float gain = std::min(static_cast<float>(end - frame.pts - i) / kFadeOutFrames, 1.f);
                reinterpret_cast<float*>(frame.data[0])[i] = sample.left * gain;
                reinterpret_cast<float*>(frame.data[1])[i] = sample.right * gain;
            }
            sound.write(file, &frame);
        }
        sound.write(file, nullptr);
    }

    Sound::Samples soundtrack;
    AVFormatContext* file = nullptr;
    SwsContext* toYuv = nullptr;
    Stream pictures{AV_CODEC_ID_MPEG4};
    Stream sound{AV_CODEC_ID_AAC};
};

Encoder::Encoder(const std::filesystem::path& file, int width, int height, int framesPerSecond,
                 Sound::Samples soundtrack, const char* container)
    : _state(std::make_unique<State>()) {
    av_log_set_level(AV_LOG_ERROR);
    _state->soundtrack = std::move(soundtrack);
    check(avformat_alloc_output_context2(&_state->file, nullptr, container, nullptr), "make the container");
    _state->openPictures(width, height, framesPerSecond);
    if (!_state->soundtrack.empty())
        _state->openSound();
    // The prefix keeps a path with a colon in it from being taken for a protocol.
    check(avio_open(&_state->file->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE),
          "create the file");
    check(avformat_write_header(_state->file, nullptr), "write the header");
}

Encoder::~Encoder() = default;

void Encoder::addFrame(std::span<const std::uint8_t> rgba) {
    AVFrame& frame = *_state->pictures.frame;
    if (std::ssize(rgba) != std::ptrdiff_t{4} * frame.width * frame.height)
        throw std::runtime_error("movie: a frame has the wrong size");
    check(av_frame_make_writable(&frame), "allocate a picture");
    // RGBA is packed, so only the first plane and stride are used.
    const std::uint8_t* planes[4] = {rgba.data()};
    const int strides[4] = {frame.width * 4};
    sws_scale(_state->toYuv, planes, strides, 0, frame.height, frame.data, frame.linesize);
    _state->pictures.write(_state->file, &frame);
    ++frame.pts;
}

void Encoder::finish() {
    _state->pictures.write(_state->file, nullptr);
    if (!_state->soundtrack.empty())
        _state->writeSound();
    check(av_write_trailer(_state->file), "complete the file");
    // Closing here, not in the destructor, lets a failed last write be reported.
    check(avio_closep(&_state->file->pb), "close the file");
}

} // namespace Movie
