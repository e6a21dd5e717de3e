// Pages whose pictures are made to take the game's memory or time, each with the bound that it must meet.
#include "device/web/page.h"
#include "device/web/picture.h"
#include "engine/assets/background_job.h"
#include "engine/core/application.h"
#include "tests/support/gif_file.h"
#include "tests/support/loopback_host.h"
#include "tests/support/sdl_memory.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <limits>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string segment(char marker, const std::string& body) {
    const std::size_t length = body.size() + 2;
    return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
           body;
}

/// A grey JPEG of one component that claims `width` by `height`: its coded data is missing, which the decoder
/// makes up for. Progressive with `scans` scans of the same coefficients, or else baseline.
std::string jpegOf(int width, int height, int scans = 0) {
    const auto word = [](int value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string oneCode = std::string(1, '\x01') + std::string(15, '\0') + std::string(1, '\0');
    std::string file = "\xFF\xD8" + segment('\xDB', std::string(1, '\0') + std::string(64, '\x01')) +
                       segment(scans > 0 ? '\xC2' : '\xC0',
                               "\x08" + word(height) + word(width) + std::string("\x01\x01\x11\x00", 4)) +
                       segment('\xC4', std::string(1, '\0') + oneCode) +
                       segment('\xC4', std::string(1, '\x10') + oneCode);
    if (scans == 0)
        file += segment('\xDA', std::string("\x01\x01\x00\x00\x3F\x00", 6)) + std::string(16, '\0');
    for (int scan = 0; scan < scans; ++scan)
        file += segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6));
    return file + "\xFF\xD9";
}

/// One-pixel frames with nothing between them, as small as a frame can be.
std::string gifOfTinyFrames(int frames) {
    std::string gif = std::string("GIF89a\x01\0\x01\0\xF1\0\0", 13) +
                      std::string("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12);
    // A clear code, colour 0 and the end code, three bits each.
    const std::string frame =
        std::string(",\0\0\0\0\x01\0\x01\0\0\x02\x02", 12) + "\x44\x01" + std::string(1, '\0');
    for (int i = 0; i < frames; ++i)
        gif += frame;
    return gif + ';';
}

std::string svgOfCurves(int curves) {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='1024'><path d='M0 0";
    for (int i = 0; i < curves; ++i)
        svg += " C" + std::to_string(i % 1000) + ' ' + std::to_string(i * 7 % 1000) + ' ' +
               std::to_string(i * 13 % 1000) + ' ' + std::to_string(i * 3 % 1000) + ' ' +
               std::to_string(i * 11 % 1000) + ' ' + std::to_string(i * 5 % 1000);
    return svg + "' fill='#c84' stroke='#000'/></svg>";
}

/// What loading a page, laying it out and painting its top took.
struct Measure {
    std::size_t sdlBytes = 0; ///< At most at once, pictures and the decoders' surfaces.
    std::chrono::duration<double> ready{};
    int height = 0; ///< Of the page laid out, which shows each picture that it keeps at its own size.
};

struct Row {
    const char* name;
    std::string page;
    std::map<std::string, std::string> files;
    std::size_t mostSdlBytes;
    std::chrono::duration<double> mostTime;
    int mostHeight = std::numeric_limits<int>::max();
};

class HostilePictures : public testing::Test {
protected:
    ~HostilePictures() override {
        Engine::finishBackgroundWork();
        Engine::Application::waitForErrands(60s);
    }

    /// Every file is sent at once, so the time is the game's.
    Measure load(const std::string& html) {
        const Testing::SdlMemory memory;
        const Clock::time_point start = Clock::now();
        Device::Page page(html, site + "/page", "Tester", 1);
        while (!page.poll() && Clock::now() - start < 60s)
            std::this_thread::sleep_for(1ms);
        Measure measure{.ready = Clock::now() - start};
        page.layOut(400, 600);
        Engine::Bitmap shown(400, 600);
        Device::Raster raster(shown, {0, 0, 400, 600});
        Device::Page::Pass pass{raster};
        page.paint({0, 0, 400, 600}, pass);
        EXPECT_NE(pass.text.find("Text"), std::string::npos) << "the page's text is shown";
        measure.sdlBytes = memory.peak();
        measure.height = page.height();
        return measure;
    }

    std::map<std::string, std::string> files;
    std::atomic<std::size_t> requests = 0;

private:
    Testing::LoopbackHost _host{[this](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        const auto file = files.find(request.path);
        if (file == files.end())
            response.status = 404;
        else
            response.set_content(file->second, "application/octet-stream");
    }};

protected:
    const std::string site = _host.address();
};

TEST_F(HostilePictures, KeepWithinTheirBoundsAndLeaveThePageItsText) {
    std::string sixJpegs = "Text", sixDistinctJpegs = "Text";
    for (int i = 0; i < 6; ++i) {
        sixJpegs += "<img src='/big.jpg?" + std::to_string(i) + "'>";
        sixDistinctJpegs += "<img src='/large.jpg?" + std::to_string(i) + "'>";
    }
    const Row rows[] = {
        {"six JPEGs that claim 4096 by 4096", sixJpegs, {{"/big.jpg", jpegOf(4096, 4096)}}, 8 << 20, 10s},
        // Each takes nearly all of the page's budget while it is unpacked, so the page keeps only one.
        {"six JPEGs of 1800 by 1800",
         sixDistinctJpegs,
         {{"/large.jpg", jpegOf(1800, 1800)}},
         Device::PictureBudget::kPixels * 4,
         10s,
         2 * 1800},
        {"a GIF of 200,000 frames",
         "Text<img src=/frames.gif>",
         {{"/frames.gif", gifOfTinyFrames(200'000)}},
         4 << 20,
         10s},
        {"an SVG of 10,000 curves",
         "Text<img src=/curves.svg>",
         {{"/curves.svg", svgOfCurves(10'000)}},
         1 << 20,
         10s},
        {"a 1x1 SVG shown at 8000 px",
         "Text<img src=/one.svg width=8000 height=8000>",
         {{"/one.svg", "<svg width='1' height='1'><rect width='1' height='1' fill='#2a6'/></svg>"}},
         Device::Picture::kMostShownPixels * 4 * 3,
         10s},
        // Drawn at no more pixels than its copy holds, though its width alone would make it 4000 by 4000.
        {"a 1x1 SVG shown at 4000 by 4",
         "Text<img src=/one.svg width=4000 height=4>",
         {{"/one.svg", "<svg width='1' height='1'><rect width='1' height='1' fill='#2a6'/></svg>"}},
         1 << 20,
         10s},
        {"progressive JPEGs of 10,000 empty scans",
         "Text<img src=/a.jpg><img src=/b.jpg>",
         {{"/a.jpg", jpegOf(1024, 1024, 10000)}, {"/b.jpg", jpegOf(1024, 1024, 10000)}},
         1 << 20,
         1s},
    };
    for (const Row& row : rows) {
        files = row.files;
        const Measure measure = load(row.page);
        EXPECT_LE(measure.sdlBytes, row.mostSdlBytes) << row.name;
        EXPECT_LE(measure.ready.count(), row.mostTime.count()) << row.name;
        EXPECT_LE(measure.height, row.mostHeight) << row.name;
    }
}

TEST_F(HostilePictures, APageFetchesNoMorePicturesThanItsBound) {
    files = {{"/dot.gif", Testing::gifOf(1, 1, 1)}};
    std::string page = "Text";
    for (std::size_t i = 0; i < 4 * Device::Page::kMostPictures; ++i)
        page += "<img src='/dot.gif?" + std::to_string(i) + "'>";
    load(page);
    EXPECT_EQ(requests, Device::Page::kMostPictures);
}

TEST_F(HostilePictures, TheEndOfTheGameDoesNotWaitForThePicturesOfAPageThatWentAway) {
    // As long an animation as the budget lets through.
    files = {{"/slow.gif", Testing::gifOf(120, 120, 1000)}};
    Clock::time_point start = Clock::now();
    EXPECT_EQ(Device::Picture(files.begin()->second).frameCount(), 1000);
    const auto unpacking = Clock::now() - start;
    {
        Device::Page page("Text<img src=/slow.gif>", site + "/page", "Tester", 1);
        for (start = Clock::now(); Clock::now() - start < unpacking / 3;)
            EXPECT_FALSE(page.poll());
    }
    start = Clock::now();
    Engine::finishBackgroundWork();
    EXPECT_LT(Clock::now() - start, unpacking / 6);
}

} // namespace
