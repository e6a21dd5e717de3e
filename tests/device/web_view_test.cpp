/*
 * Loads small pages into a web view and judges them by the pixels drawn, the text seen and the
 * number of answers. The fixture keeps a map from paths to contents, a loopback host serves it,
 * and the view's callbacks raise loads or errors, for which awaitAnswer() steps the application
 * before taking a shot. A test therefore fills the map first, then loads, then waits, and only
 * then looks at pixels. Some tests drive a page, a viewport or a raster directly instead, so that
 * they control its failures and its lifetime themselves.
 */
#include "device/base64.h"
#include "device/web/page.h"
#include "device/web/viewport.h"
#include "device/web/web_view.h"

#include "engine/assets/background_job.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/inspect.h"
#include "tests/support/drawing_test.h"
#include "tests/support/gif_file.h"
#include "tests/support/loopback_host.h"
#include "tests/support/sdl_memory.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using namespace Engine;
using Device::WebView;
using testing::HasSubstr;
using Testing::looksLike;
using testing::Not;

namespace {

constexpr Color kRed = Color::hex(0xFF0000), kGreen = Color::hex(0x00FF00), kBlue = Color::hex(0x0000FF);
constexpr Color kGame = Color::hex(0x808000), kWhite;

std::string pngOf(Pixel color) {
    return std::string(asText(Bitmap(4, 4, color).encodePng()));
}

constexpr int kSide = 512;

/// Unpacking two frames of kSide by kSide takes four blocks of their size; then the copy of the first fails
/// for want of memory.
void starveTheNextAnimation(Testing::SdlMemory& memory) {
    // One frame is 512 * 512 * 4 = 1048576 bytes, and blocks are picked out by that size, so the
    // GIFs used with this must be kSide by kSide with two frames.
    memory.refuse(std::size_t{kSide} * kSide * 4, 4);
}

/// A view that spans x 50 to 456 and y 200 to 800 over a plain game, and a site on loopback.
class WebViewTest : public Testing::DrawingTest {
protected:
    WebViewTest() {
        addCamera(kGame);
        view.init({.transparent = true,
                   .userAgent = "Tester",
                   .onError = {view, [this](const std::string&) { ++errors; }},
                   .onLoaded = {view, [this](const std::string&) { ++loads; }}});
        view.setMargins(50, 100, 50, 200);
        view.setVisible(true);
    }
    // Takes the count on entry and waits for either counter to pass it, so call it straight after
    // starting a load and before any other step, or the answer may already be counted and the wait
    // fails.
    void awaitAnswer() {
        ASSERT_TRUE(stepUntil([this, before = loads + errors] { return loads + errors > before; }));
        shot();
    }

    // The body's margin is zero so that page coordinates and those of inView() agree. The data
    // folder is the page's base, against which relative addresses resolve.
    void show(const std::string& body) {
        view.loadHtml("<body style='margin:0'>" + body, dataFolder.path().string() + '/');
        awaitAnswer();
    }

    /// From the view's top left corner.
    static Vec2 inView(float x, float y) { return {50 + x, 799 - y}; }

    // Declared before _host so that it is destroyed after it, because the host's handler reads it.
    // It is looked up at each request, so a test may fill it at any time before it loads.
    std::map<std::string, std::string> files;

private:
    // The wrong User-Agent gets a 404 just as an unknown path does, so whatever a test sees from
    // this host, be it page, style sheet or picture, was asked for under the name given to init().
    Testing::LoopbackHost _host{[this](const httplib::Request& request, httplib::Response& response) {
        const auto file = files.find(request.path);
        if (file == files.end() || request.get_header_value("User-Agent") != "Tester")
            response.status = 404;
        else
            response.set_content(file->second, "text/html");
    }};

protected:
    const std::string site = _host.address();
    WebView& view = create().add<WebView>();
    int loads = 0;
    int errors = 0;
};

TEST_F(WebViewTest, ShowsAPageWithItsStylesAndPicturesInsideTheMargins) {
    files = {{"/a/page", "<link rel=stylesheet href=../css/site.css><img src=red.png><img src=/blue.svg>"
                         "<img src=missing.png><div></div>Hello <b>dome</b><script>alert(1)</script>"},
             {"/css/site.css",
              "@import url(site.css); body{margin:0} img{width:40px;height:40px;display:block}"
              "div{height:60px;border-radius:30px;background:url(green.png)}"},
             {"/a/red.png", pngOf({255, 0, 0, 255})},
             {"/css/green.png", pngOf({0, 255, 0, 255})},
             {"/blue.svg", "<svg width='2' height='2'><rect width='2' height='2' fill='blue'/></svg>"}};
    view.loadUrl(site + "/a/page#-1234");
    awaitAnswer();
    EXPECT_EQ(loads, 1);
    // Pictures are 40 high and stacked, so red takes rows 0 to 39, blue 40 to 79 and the missing
    // one 80 to 119, where the game shows through. The div fills rows 120 to 179. Its corner is
    // rounded about (30, 150) with radius 30, and (2, 122) lies about 39.6 away, hence outside.
    // The view is 406 wide, so 407 is past its edge.
    const std::pair<Vec2, Color> expected[] = {{{0, 0}, kRed},    {{-1, 0}, kGame},   {{0, -1}, kGame},
                                               {{20, 60}, kBlue}, {{20, 100}, kGame}, {{200, 150}, kGreen},
                                               {{2, 122}, kGame}, {{407, 150}, kGame}};
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(looksLike(pixelAt(inView(point.x, point.y)), color)) << point.x << ", " << point.y;
    EXPECT_THAT(Ui::visibleTexts(), testing::ElementsAre("Hello dome"));
}

TEST_F(WebViewTest, CoversTheGameOnlyWhileItIsVisibleAndAlive) {
    // This second init() leaves out transparent, so the page has a white ground that tells it from
    // the game.
    view.init({.onLoaded = {view, [this](const std::string&) { ++loads; }}});
    show("text");
    // Pixels, hit testing and visible texts must agree on whether the view is there, so a view
    // that is hidden but still catches touches fails here.
    const auto covers = [&] {
        shot();
        const bool seen = looksLike(pixelAt(inView(200, 300)), kWhite);
        EXPECT_EQ(Ui::HitTest().elementAt(inView(200, 300)) != nullptr, seen);
        EXPECT_EQ(Ui::visibleTexts().empty(), !seen);
        return seen;
    };
    EXPECT_TRUE(covers());
    view.setVisible(false);
    EXPECT_FALSE(covers());
    view.setVisible(true);
    // The view goes while this load is still unanswered, and the step afterwards gives a late
    // answer the chance to arrive.
    view.loadUrl(site + "/unfinished");
    view.destroy();
    step();
    EXPECT_FALSE(covers());
}

TEST_F(WebViewTest, ScrollsByDragAndWheelAndFollowsLinks) {
    files = {{"/first",
              "<body style='margin:0'><div style='height:700px;background:red'>Top</div>"
              "<a href='second#end' style='display:block;height:300px;background:blue'>Onwards</a>"},
             {"/second", "<div style='height:2000px'>Start</div><p id=end>The end</p>"}};
    view.loadUrl(site + "/first");
    awaitAnswer();
    EXPECT_EQ(view.visibleText(), "Top");

    // The page is 700 + 300 = 1000 high in a view of 600. Two notches scroll it by 140, which
    // moves the border between red and blue from row 700 to 560.
    Input::post(Input::WheelEvent{-2, Screen::toDevice(inView(200, 300))});
    shot();
    EXPECT_TRUE(looksLike(pixelAt(inView(200, 559)), kRed));
    EXPECT_TRUE(looksLike(pixelAt(inView(200, 560)), kBlue));

    // The drag starts on the link, at 580 + 140 = 720 down the page, yet must not follow it, as
    // the unchanged count of loads shows. Its 560 pixels would lead to 700, but scrolling ends at
    // 1000 - 600 = 400, so the border rests at row 300.
    drag(inView(200, 580), inView(200, 20));
    step(60);
    shot();
    EXPECT_EQ(view.visibleText(), "Onwards");
    EXPECT_TRUE(looksLike(pixelAt(inView(200, 299)), kRed));
    EXPECT_TRUE(looksLike(pixelAt(inView(200, 599)), kBlue));
    EXPECT_EQ(loads, 1);

    tap(inView(200, 400));
    awaitAnswer();
    EXPECT_THAT(view.visibleText(), testing::AllOf(HasSubstr("The end"), Not(HasSubstr("Start"))));
}

TEST_F(WebViewTest, PlaysAGifFromADataAddress) {
    // One pixel: red for half a second, then blue.
    const std::string gif =
        "R0lGODlhAQABAIAAAP8AAAAA/yH5BAAyAAAALAAAAAABAAEAAAICRAEAIfkEADIAAAAsAAAAAAEAAQAAAgJMAQA7";
    show("<img width=100% height=100% src='data:image/gif;base64," + gif + "'>");
    // Thirty steps are half a second, one frame of the GIF. The second red shows that it starts
    // over, and the two points near opposite corners that its one pixel fills the view.
    for (const Color color : {kRed, kBlue, kRed}) {
        shot();
        EXPECT_TRUE(looksLike(pixelAt(inView(1, 10)), color));
        EXPECT_TRUE(looksLike(pixelAt(inView(395, 590)), color));
        step(30);
    }
}

TEST_F(WebViewTest, APageThatCannotBeLaidOutIsReportedAndGivesWayToTheNotice) {
    files = {{"/page", "<p>Terms</p><img src=moving.gif>"}, {"/moving.gif", Testing::gifOf(kSide, kSide, 2)}};
    Testing::SdlMemory memory;
    starveTheNextAnimation(memory);
    view.loadUrl(site + "/page");
    awaitAnswer();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_THAT(view.visibleText(), HasSubstr("could not be loaded"));
}

TEST_F(WebViewTest, AViewportWhoseLayoutThrewIsNotLaidOutAndPaintsNothing) {
    Testing::SdlMemory memory;
    starveTheNextAnimation(memory);
    const std::string gif = Testing::gifOf(kSide, kSide, 2);
    auto page = std::make_unique<Device::Page>(
        "<p>Terms</p><img src='data:image/gif;base64," + Device::toBase64(gif) + "'>", site, "Tester", 1);
    // The page must be ready before the viewport takes it, so that the failure falls in resize()
    // and not in loading.
    ASSERT_TRUE(stepUntil([&] { return page->poll(); }));
    Device::Viewport viewport(std::move(page), {255, 255, 255, 255});
    EXPECT_THROW(viewport.resize(200, 100), std::bad_alloc);
    EXPECT_FALSE(viewport.isLaidOut());
    EXPECT_EQ(viewport.text(), "");
    EXPECT_TRUE(viewport.texture(0).bitmap().empty());
}

// Apart from poll(), nothing is compared: the work that twenty vanished pages leave behind has to
// run to its end without harm. The pictures are large so that unpacking is still going on when the
// page is destroyed.
TEST_F(WebViewTest, APageThatGoesWhileItsPicturesAreUnpackedLeavesThemWhatTheyRead) {
    std::string html;
    for (const int side : {1500, 1600, 1700})
        html += "<img src='data:image/gif;base64," + Device::toBase64(Testing::gifOf(side, side, 3)) + "'>";
    for (int round = 0; round < 20; ++round) {
        Device::Page page(html, site, "Tester", 1);
        EXPECT_FALSE(page.poll());
        // Each round the page goes a little later into the unpacking.
        std::this_thread::sleep_for(std::chrono::microseconds(50 * round));
    }
    Engine::finishBackgroundWork();
    Application::waitForErrands(std::chrono::seconds(60));
}

// The bitmap stands for the area from (10, 10) to (14, 13), which is 4 by 3. Two of the three pops
// have no push to match, and they must not take away that outer bound.
TEST(Raster, PaintsOnlyItsPartHoweverManyClipsArePopped) {
    Bitmap bitmap(4, 3);
    Device::Raster raster(bitmap, {10, 10, 14, 13});
    raster.pushClip({{0, 0, 100, 100}});
    for (int pop = 0; pop < 3; ++pop)
        raster.popClip();
    EXPECT_EQ(raster.visiblePartOf({0, 0, 100, 100}), (Device::Area{10, 10, 14, 13}));
    raster.fill({{0, 0, 100, 100}}, {255, 0, 0, 255});
    EXPECT_EQ(bitmap, Bitmap(4, 3, {255, 0, 0, 255}));
}

// A line holds five characters here, and the spaces in the expected text mark the line breaks.
// カタカナだ would fit, but then 。 would begin the next line, so だ moves down with it.
TEST_F(WebViewTest, WrapsJapaneseWithoutStrandingPunctuation) {
    show("<div style='width:80px'>ひらがなとカタカナだ。おわり</div>");
    EXPECT_EQ(view.visibleText(), "ひらがなと カタカナ だ。おわり");
}

TEST_F(WebViewTest, ReportsFailuresAndNeverReadsLocalFiles) {
    const std::string secret = dataFolder / "red.png";
    Files::replace(secret, pngOf({255, 0, 0, 255}));
    // The secret is tried by full address, by a name relative to the page's own folder and as a
    // link to tap. All three must come to nothing, without counting as a failure of the page.
    show("<style>img{width:50px;height:50px}</style><a href='file://" + secret + "'><img src='file://" +
         secret + "'></a><img src=red.png>");
    tap(inView(25, 25));
    step(5);
    EXPECT_TRUE(looksLike(pixelAt(inView(25, 25)), kGame));
    EXPECT_TRUE(looksLike(pixelAt(inView(75, 25)), kGame));
    EXPECT_EQ(errors, 0);

    // The addresses fail in different ways: a 404, a local file, broken base64 and no address at
    // all. Each must raise errors once and show the notice, while loads stays at the 1 from
    // show().
    for (const std::string& address :
         std::vector<std::string>{site + "/missing", "file://" + secret, "data:;base64,!", ""}) {
        view.loadUrl(address);
        awaitAnswer();
        EXPECT_THAT(view.visibleText(), HasSubstr("could not be loaded")) << address;
    }
    EXPECT_EQ(errors, 4);
    EXPECT_EQ(loads, 1);
}

} // namespace
