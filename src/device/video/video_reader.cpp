#include "device/video/video_reader.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Device {

VideoReader::VideoReader(const std::string& path, int framesPerSecond)
    : _decoder(path, Decoder::Stream::Pictures, framesPerSecond) {
    if (std::min(width(), height()) < 2 || std::max(width(), height()) > Engine::Bitmap::kMaxSide)
        throw std::runtime_error("Cannot play " + path + ": its pictures have no usable size");
}

VideoReader::~VideoReader() {
    sws_freeContext(_converter);
}

int VideoReader::width() const {
    return _decoder.codec().width;
}

int VideoReader::height() const {
    return _decoder.codec().height;
}

bool VideoReader::moveTo(double seconds) {
    // Beyond this it is quicker to start from a key frame than to decode everything between.
    constexpr double kLongestRun = 1.5;
    // A source that cannot seek goes on from where it is: back in time, the picture waits for the clock.
    if (!_decoder.isLive() && (seconds < _time || seconds > _time + kLongestRun) && !_decoder.seek(seconds))
        Engine::Log::warning(fmt::format("A movie cannot seek to {:.2f} s", seconds));
    _time = seconds;

    bool moved = false;
    while ((_decoder.isLive() || _decoder.frameEnd() <= seconds) && _decoder.next())
        moved = true;
    return moved;
}

Engine::Bitmap VideoReader::picture(int width, int height) {
    const AVFrame* frame = _decoder.frame();
    if (frame)
        _converter =
            sws_getCachedContext(_converter, frame->width, frame->height, AVPixelFormat(frame->format), width,
                                 height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!frame || !_converter)
        return {width, height, {0, 0, 0, 255}};

    // The converter works on runs of pixels, and needs rows with room for a whole last run.
    constexpr int kRun = 16;
    Engine::Bitmap padded((width + kRun - 1) / kRun * kRun, height);
    std::uint8_t* const planes[4] = {&padded.at(0, 0).r};
    const int strides[4] = {padded.width() * 4};
    sws_scale(_converter, frame->data, frame->linesize, 0, frame->height, planes, strides);
    return padded.width() == width ? padded : padded.cropped(0, 0, width, height);
}

Engine::AudioClipPtr readSoundtrack(const std::string& path) {
    std::optional<Decoder> decoder;
    try {
        decoder.emplace(path, Decoder::Stream::Sound);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    const AVCodecContext& codec = decoder->codec();
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    AVChannelLayout layout = codec.ch_layout;
    SwrContext* converter = nullptr;
    std::vector<std::int16_t> values;
    // Keeps what the converter gives, which need not be what it was given; null drains what it holds.
    const auto convert = [&](const AVFrame* frame) {
        const int given = frame ? frame->nb_samples : 0;
        const std::size_t filled = values.size();
        values.resize(filled + std::size_t{2} * std::max(swr_get_out_samples(converter, given), 0));
        auto* output = reinterpret_cast<std::uint8_t*>(values.data() + filled);
        const int made =
            swr_convert(converter, &output, static_cast<int>((values.size() - filled) / 2),
                        frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, given);
        values.resize(filled + std::size_t{2} * std::max(made, 0));
    };
    if (swr_alloc_set_opts2(&converter, &stereo, AV_SAMPLE_FMT_S16, codec.sample_rate, &layout,
                            codec.sample_fmt, codec.sample_rate, 0, nullptr) == 0 &&
        swr_init(converter) == 0) {
        while (decoder->next())
            convert(decoder->frame());
        convert(nullptr);
    }
    swr_free(&converter);
    return values.empty() ? nullptr
                          : std::make_shared<Engine::AudioClip>(std::move(values), codec.sample_rate);
}

} // namespace Device
