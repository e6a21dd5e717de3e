/*
 * Checks the GIF encoder from the single code up to whole animations. Small images are compared
 * byte by byte, larger ones by checksum, and SDL_image decodes a third set to compare its colours
 * with the quantizer's. The helper picture makes repeatable noisy frames, and encode runs the
 * encoder in its order: Start, then ImgBefore, ImgProcess and ImgAfter for a frame, and Finish at
 * the end. The last test covers flipping and shrinking alone.
 */
#include "common/utils/byte_builder.h"
#include "common/utils/crc32.h"
#include "media/gif/gif_encoder.h"
#include "media/gif/lzw_encoder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <sstream>

using namespace Engine;
using namespace Kavo::Common;
using namespace Kavo::Common::GIF;

namespace {

std::string hex(std::string_view bytes) {
    return ByteBuilder::ToHex(asBytes(bytes));
}

/// Gradients under noise, which fills the code table several times over in a large frame.
GIFImage picture(int width, int height, std::uint32_t seed) {
    GIFImage frame(width, height);
    for (int i = 0; Pixel & pixel : frame.Pixels()) {
        // Unsigned arithmetic wraps, so a seed gives the same noise on any platform. The checksums
        // below depend on these constants.
        seed = seed * 1664525 + 1013904223;
        // The gradient reaches 199 at most and the noise 31, so the sum of 230 still fits a byte.
        pixel.r = i % width * 200 / width + (seed >> 27);
        pixel.g = i / width * 200 / height + (seed >> 22 & 31);
        pixel.b = 90 + (seed >> 17 & 31);
        ++i;
    }
    return frame;
}

std::string encode(const std::vector<GIFImage>& frames, float fps = 5) {
    std::ostringstream stream;
    GIFEncoder encoder(stream);
    encoder.repeat = 0;
    encoder.setFPS(fps);
    encoder.Start();
    for (const GIFImage& frame : frames) {
        const int count = static_cast<int>(frame.Pixels().size());
        encoder.ImgBefore(frame);
        // The halves come in reverse order, with a range one pixel too long between them. For 9
        // pixels the calls are (4, 5), (0, 10) and (0, 4). As the output is compared exactly,
        // neither the order nor the oversized range may alter it.
        encoder.ImgProcess(frame, count / 2, count - count / 2);
        encoder.ImgProcess(frame, 0, count + 1);
        encoder.ImgProcess(frame, 0, count / 2);
        encoder.ImgAfter(frame);
    }
    encoder.Finish();
    return stream.str();
}

TEST(Gif, TinyImageDataIsExact) {
    // One pixel needs three codes of 9 bits, clear, 0 and end: 27 bits, hence the length byte 04.
    // Two pixels need 36 bits, hence 05.
    for (const auto& [indexes, expected] :
         {std::pair{Bytes{0}, "08040001040400"}, {Bytes{0, 0}, "0805000100080800"}}) {
        std::ostringstream stream;
        LZWEncoder(indexes, 8).Encode(stream);
        EXPECT_EQ(hex(stream.str()), expected);
    }
}

TEST(Gif, TheBlocksLieInOrder) {
    const std::string screen = "47494638396101000100F70000";
    const std::string looping = "21FF0B4E45545343415045322E300301000000";
    // At 8 frames a second the delay is 100 / 8 = 12.5 hundredths, cut to 12, which is 0C.
    const std::string delay = "21F904000C000000";
    // 256 colours of 3 bytes, at two hex digits a byte. The first frame uses the palette after the
    // screen block; the second brings its own.
    const std::string palette = ".{1536}";
    const std::string first = delay + "2C000000000100010000" + "0804.{8}00";
    const std::string second = delay + "2C000000000200010087" + palette + "0805.{10}00";
    EXPECT_THAT(hex(encode({GIFImage(1, 1), GIFImage(2, 1)}, 8)),
                testing::MatchesRegex(screen + palette + looping + first + second + "3B"));
}

TEST(Gif, ThePaletteAndTheCodesAreStableToTheByte) {
    // From a separate, literal implementation of the published algorithms. The sizes vary the sampling step.
    const struct {
        int width, height;
        std::uint32_t checksum;
    } cases[] = {{20, 20, 0x9140249C},
                 {503, 1, 0xA3D5B1A4},
                 {499, 7, 0xF2D1B06C},
                 {303, 303, 0x1E2180E1},
                 {499, 491, 0x6E7D00F5}};
    for (const auto& [width, height, checksum] : cases)
        EXPECT_EQ(Utils::Crc32().Get(encode({picture(width, height, 1), picture(width, height, 2)})),
                  checksum)
            << width;
}

TEST(Gif, AnotherDecoderSeesEachPixelsNearestColour) {
    const std::vector frames{picture(303, 203, 1), picture(303, 203, 2)};
    const std::string gif = encode(frames);
    // The 1 makes SDL_image close the stream. The stream reads `gif` in place, so the string must
    // outlive the loading.
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        IMG_LoadAnimation_RW(SDL_RWFromConstMem(gif.data(), static_cast<int>(gif.size())), 1),
        &IMG_FreeAnimation);
    ASSERT_TRUE(animation);
    ASSERT_EQ(animation->count, 2);
    EXPECT_EQ(animation->delays[1], 200);

    for (int n = 0; n < 2; ++n) {
        // The comparison holds only if this quantizer, given the same pixels and sampling, arrives
        // at the encoder's palette. Process comes first because it builds the colours that Map
        // searches.
        NeuQuantQuantizer quantizer(frames[n].Pixels(), 30);
        const Palette palette = quantizer.Process();
        const SDL_Surface& decoded = *animation->frames[n];
        for (int i = 0; const Pixel& pixel : frames[n].Pixels()) {
            Pixel seen;
            // Reads the surface as one run of 32-bit pixels without gaps between rows. Since i is
            // raised here, the failure message counts pixels from 1.
            SDL_GetRGB(static_cast<const Uint32*>(decoded.pixels)[i++], decoded.format, &seen.r, &seen.g,
                       &seen.b);
            const auto* entry = &palette[3 * quantizer.Map(pixel.r, pixel.g, pixel.b)];
            ASSERT_EQ(seen, (Pixel{entry[0], entry[1], entry[2]})) << "pixel " << i;
        }
    }
}

TEST(Gif, FramesFlipAndShrink) {
    const auto reds = [](const GIFImage& frame) {
        Bytes values;
        std::ranges::transform(frame.Pixels(), std::back_inserter(values), &Pixel::r);
        return values;
    };
    GIFImage frame(5, 5);
    for (std::uint8_t i = 0; Pixel & pixel : frame.Pixels())
        pixel.r = i++;
    // The rows swap, so the top one holds 20 to 24. Resize(2) then keeps every second pixel of
    // every second row: 20 and 22, then 10 and 12; the odd last column and row fall away.
    frame.Flip();
    frame.Resize(2);
    EXPECT_EQ(reds(frame), (Bytes{20, 22, 10, 12}));

    GIFImage edge(2, 2);
    edge.Pixels()[1].r = 255;
    // Two rows become one: 255 above 0 gives 127.5, cut to 127.
    edge.ResizeBilinear(2, 1);
    EXPECT_EQ(reds(edge), (Bytes{0, 127}));
    EXPECT_THROW(edge.ResizeBilinear(1, 1), std::invalid_argument);
}

} // namespace
