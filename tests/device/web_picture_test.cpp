#include "device/web/picture.h"
#include "tests/support/gif_file.h"
#include "tests/support/sdl_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Device::Picture;

TEST(WebPictures, AnAnimationIsCutAtTheBudgetOrItsMostFramesBeforeItIsUnpackedAndALargerStillIsRefused) {
    const Testing::SdlMemory memory;
    Picture animation(Testing::gifOf(1000, 1000, 40));
    // Room is left for what unpacking takes beside the frames.
    EXPECT_EQ(animation.frameCount(), Picture::kMostPixels / 1'000'000 - 4);
    // And at the most frames, however small they are.
    EXPECT_EQ(Picture(Testing::gifOf(1, 1, 2 * Picture::kMostFrames)).frameCount(), Picture::kMostFrames);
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

TEST(WebPictures, ThePicturesOfAPageShareOneBudgetWithWhatUnpackingAndShowingThemTakes) {
    const auto budget = std::make_shared<Device::PictureBudget>();
    const std::string still = Testing::gifOf(1000, 1000, 1);
    std::vector<std::unique_ptr<Picture>> pictures;
    for (int i = 0; i < 16; ++i)
        pictures.push_back(std::make_unique<Picture>(still, budget));
    // Each keeps its million pixels, and needs room for five million while it is unpacked.
    const auto shown = [&] {
        return std::ranges::count_if(pictures, [](const auto& each) { return !each->empty(); });
    };
    EXPECT_EQ(shown(), 12);
    pictures.erase(pictures.begin());
    EXPECT_FALSE(Picture(still, budget).empty());

    // A copy at a size takes its share too, and is made smaller in the same proportions where too little is
    // left.
    for (const std::size_t at : {0, 1}) {
        const std::size_t left = budget->left();
        const Engine::Bitmap& copy = pictures[at]->sized(3000, 1500);
        EXPECT_GT(copy.height(), 0);
        EXPECT_LE(static_cast<std::size_t>(copy.width() * copy.height()),
                  std::min(left, Picture::kMostShownPixels));
        EXPECT_NEAR(copy.width(), copy.height() * 2, 2);
    }
    EXPECT_LT(budget->left(), 1'000'000);
    pictures.clear();
    EXPECT_EQ(budget->left(), Device::PictureBudget::kPixels);

    // Also when unpacking throws. Unpacking two frames of 512 by 512 takes four blocks of their size; then
    // the copy of the first fails for want of memory.
    {
        const Testing::SdlMemory memory;
        memory.refuse(std::size_t{512} * 512 * 4, 4);
        EXPECT_THROW(Picture(Testing::gifOf(512, 512, 2), budget), std::bad_alloc);
    }
    EXPECT_EQ(budget->left(), Device::PictureBudget::kPixels);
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
