#include "device/web/picture.h"
#include "tests/support/gif_file.h"
#include "tests/support/sdl_memory.h"

#include <gtest/gtest.h>

namespace {

using Device::Picture;

TEST(WebPictures, AnAnimationIsCutAtTheBudgetBeforeItIsUnpackedAndALargerStillIsRefused) {
    const Testing::SdlMemory memory;
    Picture animation(Testing::gifOf(1000, 1000, 40));
    // Room is left for what unpacking takes beside the frames.
    EXPECT_EQ(animation.frameCount(), Picture::kMostPixels / 1'000'000 - 4);
    EXPECT_LT(memory.peak(), Picture::kMostPixels * 4);
    for (const auto& [seconds, colour] : {std::pair(.05, Engine::Pixel{255, 0, 0, 255}),
                                          {.15, {0, 255, 0, 255}},
                                          {.35, {255, 255, 255, 255}},
                                          {1.65, {255, 0, 0, 255}}}) {
        animation.showAt(seconds);
        EXPECT_EQ(animation.sized(2, 2).at(1, 1), colour) << seconds;
    }

    // A still takes five times its pixels while it is unpacked.
    EXPECT_EQ(Picture(Testing::gifOf(1800, 1800, 1)).width(), 1800);
    for (const auto& [width, height, frames] :
         {std::tuple(1900, 1900, 1), {4097, 4097, 1}, {4097, 4097, 2}, {8193, 900, 2}})
        EXPECT_TRUE(Picture(Testing::gifOf(width, height, frames)).empty()) << width << " " << frames;
    EXPECT_LT(memory.peak(), Picture::kMostPixels * 4);
}

TEST(WebPictures, AnAnimationIsUnpackedFromOnlyTheBlocksThatWereRead) {
    const Testing::SdlMemory memory;
    EXPECT_EQ(Picture(Testing::gifWithAHiddenFrame()).frameCount(), 2);
    EXPECT_EQ(Picture(Testing::gifWithAFrameAfterTheEnd()).frameCount(), 4);
    EXPECT_LT(memory.peak(), 1 << 20);
}

TEST(WebPictures, WhatIsNoGifToItsDecoderReachesNoOtherAsAnAnimation) {
    // The SVG decoder would take it, and keep what it parsed, which has no size.
    const std::string notAGif = Testing::gifOf(5, 3, 6).replace(3, 4, "<svg");
    // SDL keeps the thread's last error, in room that one this long has made already.
    SDL_SetError("%s", std::string(300, '-').c_str());
    const Testing::SdlMemory memory;
    EXPECT_TRUE(Picture(notAGif).empty());
    EXPECT_EQ(memory.held(), 0);
}

} // namespace
