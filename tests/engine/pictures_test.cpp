/*
 * Feeds sound, damaged and oversized pictures to the decoder, and checks shrinking and the sprite
 * cache. Most inputs are built byte by byte, so that a single field is wrong while the rest still
 * parses. Where a file could make a decoder reserve too much, the test also limits the peak of
 * SDL's memory, with the watch set up before the decoding starts.
 */
#include "engine/assets/resources.h"
#include "tests/support/engine_test.h"
#include "tests/support/gif_file.h"
#include "tests/support/sdl_memory.h"

#include <SDL_image.h>

namespace {

using namespace Engine;

TEST(Bitmaps, NoiseSurvivesPngAndDamagedOrHugeFilesAreRefused) {
    Bitmap noise(67, 41);
    // The default seed gives the same noise on each run. The generator yields 31 bits, so doubling
    // fills the top bit too and still fits 32. Noise hardly compresses, which keeps the file
    // longer than the 500 bytes cut from it below.
    std::minstd_rand random;
    for (Pixel& pixel : noise.pixels())
        pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random() * 2));
    Bytes png = noise.encodePng();
    EXPECT_EQ(Bitmap::decode(png), noise);

    for (const std::size_t length : {0, 3, 20, 500})
        EXPECT_FALSE(Bitmap::decode(ByteView(png).first(length)));
    // Bytes 16 to 19 of a PNG are its width, highest byte first, so this makes it 65536 + 67
    // pixels.
    png[17] = 1;
    EXPECT_FALSE(Bitmap::decode(png));
    // The first is a JPEG frame header of 65535 by 65535. None of its bytes is zero, as a plain C
    // string would end there.
    for (const char* file : {"\xFF\xD8\xFF\xC0\x01\x01\x08\xFF\xFF\xFF\xFF", "GIF89a", "<html>"})
        EXPECT_FALSE(Bitmap::decode(asBytes(file)));
    EXPECT_FALSE(Bitmap::fromSvg(asBytes(R"(<svg width="1e9" height="1e9"/>)")));
}

TEST(Bitmaps, AGifWhoseCodesWouldLeadItsDecoderAstrayIsRefused) {
    // A frame of 2 by 2, with these codes, which start three bits wide.
    const auto withCodes = [](const std::string& codes) {
        std::string gif = Testing::gifOf(2, 2, 1);
        // The image descriptor takes 10 bytes from its comma, then comes one byte for the code
        // size, so the first data block starts at 11. All from there on is replaced by one block,
        // an empty block and the trailer.
        const std::size_t data = gif.find(',') + 11;
        return gif.replace(data, gif.size() - data,
                           std::string(1, static_cast<char>(codes.size())) + codes + '\0' + ';');
    };
    using namespace std::string_literals;
    // Codes are packed from the lowest bit up. After the third zero the table is full for three
    // bits, so the fourth zero and the end take four: 3 + 3 + 3 + 3 + 4 + 4 = 20 bits. The suffix
    // s keeps the zero byte in the string.
    EXPECT_TRUE(Bitmap::decode(asBytes(withCodes("\x04\x00\x05"s)))); // Clear, four zeros, end.
    // The end at once, 7 before 6, two pixels and five.
    for (const std::string& codes : {"\x2C"s, "\xC4\x01"s, "\x04\x0A"s, "\x04\x00\x50"s})
        EXPECT_FALSE(Bitmap::decode(asBytes(withCodes(codes)))) << codes;
    std::string gif = Testing::gifOf(5, 3, 1);
    gif[gif.find(',') + 10] = '\xFF'; // Codes wider than the format has.
    EXPECT_FALSE(Bitmap::decode(asBytes(gif)));
}

TEST(Bitmaps, OfAGifOnlyTheFirstFrameIsUnpacked) {
    const Testing::SdlMemory memory;
    const std::optional<Bitmap> first = Bitmap::decode(asBytes(Testing::gifWithAHiddenFrame()));
    ASSERT_TRUE(first);
    EXPECT_EQ(std::pair(first->width(), first->height()), std::pair(5, 3));
    EXPECT_LT(memory.peak(), 1 << 20);
}

TEST(Bitmaps, AJpegIsMeasuredByTheFrameHeaderThatItsDecoderReads) {
    Bitmap picture(40, 30, {10, 200, 30, 255});
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. 160 is the length of
    // a row: 40 pixels of 4 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), 40, 30, 32, 160, SDL_PIXELFORMAT_RGBA32);
    std::vector<char> file(1 << 16);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    ASSERT_EQ(IMG_SaveJPG_RW(surface, stream, 0, 90), 0);
    // The stream's position is the number of bytes written, and must be read before the stream is
    // closed.
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    const std::optional<Bitmap> baseline =
        Bitmap::decode(asBytes(std::string_view(file.data(), file.size())));
    ASSERT_TRUE(baseline);
    EXPECT_EQ(std::pair(baseline->width(), baseline->height()), std::pair(40, 30));

    // An arithmetic-coded frame of 4000 by 4000, and where its coded data begins a baseline header of 16
    // by 16.
    const std::string arithmetic = std::string("\xFF\xD8\xFF\xDB\x00\x43\x00", 7) + std::string(64, '\x01') +
                                   std::string("\xFF\xC9\x00\x0B\x08\x0F\xA0\x0F\xA0\x01\x01\x11\x00", 13) +
                                   std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
                                   std::string("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13) +
                                   std::string(16, '\0') + "\xFF\xD9";
    const Testing::SdlMemory memory;
    EXPECT_FALSE(Bitmap::decode(asBytes(arithmetic), 1 << 20));
    EXPECT_LT(memory.peak(), 1 << 20);
}

TEST(Bitmaps, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Bitmap bitmap(4, 1, {0, 255, 0, 0});
    bitmap.at(3, 0) = {200, 0, 0, 255};
    // Colour is weighted by alpha, so the three clear green pixels add none, while alpha is a
    // plain average: 255 / 4 = 64. Unweighted, the red would sink to 50.
    EXPECT_EQ(bitmap.scaled(1, 1).at(0, 0), (Pixel{200, 0, 0, 64}));
}

TEST(ResourceFiles, SpritesAreCachedWhileHeldAndNoPathLeavesTheFolder) {
    const Testing::TempFolder folder;
    const std::string svg =
        R"(<svg stroke-width="3" width="20" height="10" data-slice="1 2 3 4"><rect width="20" height="5"/></svg>)";
    Files::replace(folder / "resources/ui/bar.svg", svg);
    // This file exists, so the refusals at the end come from the path and not from a missing file.
    Files::replace(folder / "outside.svg", svg);
    Resources::setFolder(folder / "resources");

    SpritePtr sprite = Resources::sprite("ui/bar");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), Vec2(20, 10));
    EXPECT_EQ(sprite->border.top, 2);
    EXPECT_EQ(sprite->border.bottom, 4);
    // The rectangle fills the upper half of the drawing and is found at 0.6, so this height is
    // measured from the bottom.
    EXPECT_EQ(sprite->alphaAt({0.9f, 0.6f}), 1);
    EXPECT_EQ(sprite->alphaAt({0.9f, 0.4f}), 0);
    Resources::releaseUnused();
    EXPECT_EQ(Resources::sprite("ui/bar"), sprite);
    // Counted while the sprite is still held, so that letting go of it must free exactly one
    // texture.
    const int textures = Texture::liveCount();
    sprite.reset();
    Resources::releaseUnused();
    EXPECT_EQ(Texture::liveCount(), textures - 1);

    EXPECT_FALSE(Resources::sprite("ui/../../outside"));
    EXPECT_FALSE(Resources::sprite(folder / "outside"));
}

} // namespace
