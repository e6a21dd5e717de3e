/*
 * Writes frames as GIF blocks straight into a borrowed stream. `Start` puts out only the
 * signature, because the screen size comes from the first frame, in `ImgBefore`. That step also
 * trains the quantizer and empties the colour cache; `ImgProcess` then fills `indexedPixels`
 * through both, and `ImgAfter` writes the blocks and the compressed indexes. `firstFrame` decides
 * whether a palette goes out as the global table or as the frame's own.
 */
#include "media/gif/gif_encoder.h"

#include "engine/core/text.h"
#include "media/gif/lzw_encoder.h"

#include <cmath>
#include <ostream>

namespace Kavo::Common::GIF {

namespace {

constexpr int colorDepth = 8;
/// A colour table's size field: 2^(7 + 1) entries.
constexpr int palSize = 7;
constexpr int kHasColorTable = 0x80;
constexpr int kEightBitResolution = 0x70;
constexpr int kExtension = 0x21;

} // namespace

std::unique_ptr<GIFEncoder> GIFEncoder::CreateInstance(std::ostream* stream) {
    return stream ? std::make_unique<GIFEncoder>(*stream) : nullptr;
}

// 30 frames a second give a delay of 3, and 8 give 12 for 12.5.
void GIFEncoder::setFPS(float fps) {
    // Halves go to the even neighbour.
    delay = static_cast<int>(std::lrint(100 / fps));
}

void GIFEncoder::Start() {
    started = true;
    ms << "GIF89a";
}

void GIFEncoder::ImgBefore(const GIFImage& frame) {
    if (!started)
        return;
    if (firstFrame)
        WriteGIFLogicalScreenDescriptor(frame);
    pixels = frame.Pixels();
    indexedPixels.assign(pixels.size(), 0);
    cacheMap.reset(pixels.size());
    colorTab = nq.emplace(pixels, quality).Process();
}

void GIFEncoder::ImgProcess(const GIFImage&, int start, int count) {
    // The subtraction cannot overflow, as `start + count` could. Before `ImgBefore` and after
    // `ImgAfter` the span is empty, so a positive count is refused.
    if (start < 0 || count > std::ssize(pixels) - start)
        return;
    for (int i = start; i < start + count; ++i) {
        const Engine::Pixel p = pixels[i];
        indexedPixels[i] =
            cacheMap.indexOf(p.r << 16 | p.g << 8 | p.b, [&] { return nq->Map(p.r, p.g, p.b); });
    }
}

void GIFEncoder::ImgAfter(const GIFImage& frame) {
    if (!started)
        return;
    // The global table has to follow the screen descriptor directly, before any extension.
    if (firstFrame) {
        WriteGIFColorTable();
        if (repeat >= 0)
            WriteGIFApplicationExtension();
    }
    WriteGIFGraphicControlExtension();
    WriteGIFImageDescriptor(frame);
    if (!firstFrame)
        WriteGIFColorTable();
    LZWEncoder(indexedPixels, colorDepth).Encode(ms);
    firstFrame = false;
    pixels = {};
}

void GIFEncoder::AddFrame(const GIFImage& frame) {
    ImgBefore(frame);
    ImgProcess(frame, 0, static_cast<int>(frame.Pixels().size()));
    ImgAfter(frame);
}

void GIFEncoder::Finish() {
    if (!started)
        return;
    writeBytes({0x3B});
    ms.flush();
    firstFrame = true;
}

// Only the low byte of a value is kept, which lets `WriteShort` pass 300 whole: it goes out as
// 0x2C, 0x01.
void GIFEncoder::writeBytes(std::initializer_list<int> bytes) {
    for (const int byte : bytes)
        ms.put(static_cast<char>(byte));
}

void GIFEncoder::WriteGIFLogicalScreenDescriptor(const GIFImage& frame) {
    WriteShort(frame.Width());
    WriteShort(frame.Height());
    writeBytes({kHasColorTable | kEightBitResolution | palSize, /*background*/ 0, /*aspect*/ 0});
}

void GIFEncoder::WriteGIFColorTable() {
    ms << Engine::asText(colorTab);
}

void GIFEncoder::WriteGIFApplicationExtension() {
    // 11 is the length of the name that follows; the 3 below counts the byte 1 and the two bytes
    // of `repeat`.
    writeBytes({kExtension, 0xFF, 11});
    ms << "NETSCAPE2.0";
    writeBytes({3, 1});
    WriteShort(repeat);
    writeBytes({0});
}

void GIFEncoder::WriteGIFGraphicControlExtension() {
    writeBytes({kExtension, 0xF9, 4, /*no disposal, no transparency*/ 0});
    WriteShort(delay);
    writeBytes({/*transparent index*/ 0, 0});
}

void GIFEncoder::WriteGIFImageDescriptor(const GIFImage& frame) {
    writeBytes({0x2C});
    for (const int value : {/*left*/ 0, /*top*/ 0, frame.Width(), frame.Height()})
        WriteShort(value);
    // The first frame uses the global table.
    writeBytes({firstFrame ? 0 : kHasColorTable | palSize});
}

// The cast makes a negative number print as its two's complement: -1 gives FFFFFFFF.
std::string ExtInt::ToHex(int number) {
    return fmt::format("{:02X}", static_cast<unsigned>(number));
}

} // namespace Kavo::Common::GIF
