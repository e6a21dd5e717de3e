#pragma once

#include "engine/core/files.h"
#include "media/gif/colour_cache.h"
#include "media/gif/gif_image.h"
#include "media/gif/neu_quant_quantizer.h"

#include <iosfwd>
#include <memory>

namespace Kavo::Common::GIF {

/// Writes an animated GIF89a with a palette for each frame. A frame's work comes in three calls, so that
/// it can be spread over the game's frames:
///
///     Start();  { ImgBefore(frame);  ImgProcess(frame, ...) over all pixels;  ImgAfter(frame); }  Finish();
///
/// Frames are top row first, and must last from `ImgBefore` to `ImgAfter`.
class GIFEncoder {
public:
    /// Null without a stream. The stream stays the caller's, and so do its errors.
    static std::unique_ptr<GIFEncoder> CreateInstance(std::ostream* stream);
    explicit GIFEncoder(std::ostream& stream) : ms(stream) {}

    void setFPS(float fps);

    void Start();
    /// Learns the frame's palette.
    void ImgBefore(const GIFImage& frame);
    /// Finds the palette entries of `count` pixels. A range that leaves the frame is ignored.
    void ImgProcess(const GIFImage& frame, int start, int count);
    /// Compresses and writes the frame.
    void ImgAfter(const GIFImage& frame);
    /// The three steps at once.
    void AddFrame(const GIFImage& frame);
    void Finish();

    /// How often the animation loops: 0 for ever; below 0 it plays once.
    int repeat = -1;
    /// The palette is learned from one pixel in this many.
    int quality = 30;

private:
    void writeBytes(std::initializer_list<int> bytes);
    void WriteShort(int value) { writeBytes({value, value >> 8}); }
    void WriteGIFLogicalScreenDescriptor(const GIFImage& frame);
    void WriteGIFColorTable();
    void WriteGIFApplicationExtension();
    void WriteGIFGraphicControlExtension();
    void WriteGIFImageDescriptor(const GIFImage& frame);

    std::ostream& ms;
    bool started = false;
    bool firstFrame = true;
    /// In hundredths of a second.
    int delay = 0;

    std::span<const Engine::Pixel> pixels;
    Engine::Bytes indexedPixels;
    std::optional<NeuQuantQuantizer> nq;
    Palette colorTab{};
    ColourCache cacheMap;
};

struct ExtInt {
    /// Upper case, with at least two digits.
    static std::string ToHex(int number);
};

} // namespace Kavo::Common::GIF
