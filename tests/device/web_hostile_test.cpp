/*
 * Loads pages that are costly to parse, style, lay out or fetch into a web view, and checks that
 * each is answered in time by the page or by a notice. Each row of kHostile becomes one test. The
 * fixture builds the row's site, starts a loopback host that serves it from memory, and only then
 * creates the view. The test draws frames until the view's loaded or error callback has counted,
 * then compares the text, the time taken and the slowest frame with the row's Bound.
 */
#include "device/web/web_view.h"
#include "engine/core/application.h"
#include "tests/support/drawing_test.h"
#include "tests/support/loopback_host.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

using namespace Engine;
using Device::WebView;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

/// A file of a hostile host; one with a rate goes out that many bytes a second.
struct File {
    std::string body;
    // Zero sends the body whole, at once.
    int bytesPerSecond = 0;
};
using Site = std::map<std::string, File>;

/// What the view must do with the page at `/page`, however hostile: answer in time, never freeze a frame for
/// long, and show the page or else the notice.
struct Bound {
    // True expects one load and no error, false one error and no load.
    bool isShown;
    std::string text; ///< Seen once the view has answered.
    double seconds = 15;
    // In seconds, for a step with its drawing; the wait between frames is not counted.
    double longestFrame = 1;
};

// The site is a function, so a body of many megabytes is built only for the test that needs it and
// not when the table is.
struct Hostile {
    std::string name;
    std::function<Site()> site;
    Bound bound;
};

// GoogleTest finds this by its argument's type and prints the name in place of the row's raw
// bytes.
void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.name;
}

std::string repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

std::string nestedTables(int depth) {
    return repeated("<table><tr><td>", depth) + "deep" + repeated("</td></tr></table>", depth);
}

// Has to stand above kHostile, whose rows copy it while the file's globals are initialised in
// order.
const Bound kRefused{.isShown = false, .text = "could not be loaded"};

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
const Hostile kHostile[] = {
    {"TablesNested5000Deep",
     [] {
         return Site{{"/page", {nestedTables(5000)}}};
     },
     kRefused},
    {"DivsNested20000Deep",
     [] {
         return Site{{"/page", {repeated("<div>", 20000) + "deep"}}};
     },
     kRefused},
    {"DivsNested5000Deep",
     [] {
         return Site{{"/page", {repeated("<div>", 5000) + "deep"}}};
     },
     kRefused},
    {"FormattingOpenedAgainInDivsLeftOpen",
     [] {
         // HTML opens formatting left open again in the next paragraph, so each repetition can
         // bring back elements from those before it.
         return Site{
             {"/page",
              {repeated("<div><p><b><i><u><s><em><strong><code><small><big><tt><font><nobr><strike></p>x",
                        2000)}}};
     },
     kRefused},
    {"TablesNested16Deep",
     [] {
         return Site{{"/page", {nestedTables(16)}}};
     },
     kRefused},
    {"TablesOfStyleNested16Deep",
     [] {
         // As deep as the row above but without a table tag, so counting tags alone would not
         // notice it.
         return Site{
             {"/page",
              {repeated("<div style='display:table'><div style='display:table-cell'>", 16) + "deep"}}};
     },
     kRefused},
    {"AColspanOf10000000",
     [] {
         return Site{
             {"/page", {"<table><tr><td colspan=\"10000000\">wide</td></tr><tr><td>x</td></tr></table>"}}};
     },
     {.isShown = true, .text = "wide"}},
    {"AColspanOf1e8",
     [] {
         return Site{{"/page", {"<table><tr><td colspan=100000000>wide<td rowspan=100000000>tall</table>"}}};
     },
     {.isShown = true, .text = "wide"}},
    {"A15MegabytePage",
     [] {
         // 39 bytes 400,000 times, or 15.6 million bytes.
         return Site{{"/page", {repeated("<p>Terms of service, line by line.</p>\n", 400'000)}}};
     },
     kRefused},
    {"APictureSentAt2BytesASecond",
     [] {
         // The picture would take 4000 / 2 = 2000 seconds, so the page has to be shown without
         // waiting for it.
         return Site{{"/page", {"<p>Terms</p><img src=slow.png width=20 height=20>"}},
                     {"/slow.png", {std::string(4000, 'x'), 2}}};
     },
     {.isShown = true, .text = "Terms"}},
    {"ADescendantChainThatFailsOverDeepDivs",
     [] {
         // Every div fits the right end of the selector, but there is neither a span nor 3000
         // ancestors, so each match fails only after a search.
         return Site{{"/page",
                      {"<style>span" + repeated(" div", 3000) + "{color:red}</style>" +
                       repeated("<div>", 100) + "deep"}}};
     },
     kRefused},
    {"SiblingChainsOverManyParagraphs",
     [] {
         return Site{
             {"/page", {"<style>span ~ p ~ p ~ p { color: red }</style>" + repeated("<p>a</p>", 300)}}};
     },
     kRefused},
    {"CountingRulesOverManyElements",
     [] {
         // 3000 rules over 300 divs make 900,000 pairs to consider.
         std::string rules;
         for (int i = 0; i < 3000; ++i)
             rules += "div:nth-child(" + std::to_string(i) + "n+1) p { color: red }";
         return Site{{"/page", {"<style>" + rules + "</style>" + repeated("<div><p>a</p></div>", 300)}}};
     },
     kRefused},
    {"MediaRulesNested3000Deep",
     [] {
         return Site{{"/page",
                      {"<style>" + repeated("@media screen {", 3000) + "p { color: red }" +
                       repeated("}", 3000) + "</style><p>a</p>"}}};
     },
     kRefused},
    {"AStylesheetThatWouldTakeTooLongIsLeftOut",
     [] {
         // Much the same selector as in the refused page above, but in a linked file: the sheet
         // can be dropped and the page kept.
         return Site{{"/page", {"<link rel=stylesheet href=/slow.css><p>Terms</p>" + repeated("<div>", 100)}},
                     {"/slow.css", {"span" + repeated(" div", 3000) + " { color: red }"}}};
     },
     {.isShown = true, .text = "Terms"}},
    {"APageSentAt2BytesASecond",
     [] {
         // The text comes at once but the page ends only after some 2000 seconds, far past the
         // bound, so the notice is due.
         return Site{{"/page", {"<p>Terms</p>" + std::string(4000, ' '), 2}}};
     },
     kRefused},
};

class WebHostileTest : public Testing::DrawingTest, public testing::WithParamInterface<Hostile> {
protected:
    WebHostileTest() {
        addCamera();
        view.init({.onError = {view, [this](const std::string&) { ++errors; }},
                   .onLoaded = {view, [this](const std::string&) { ++loads; }}});
        view.setMargins(50, 100, 50, 200);
        view.setVisible(true);
    }
    ~WebHostileTest() override {
        // The flag goes first, so a slow body gives up at its next turn, within about a second,
        // and is not sent to its end.
        _stopping = true;
        _host.stop();
    }

private:
    // Declared before _host, whose handler reads it on the server's side, so it is complete before
    // a request can come and outlives the last one.
    const Site _site = GetParam().site();
    std::atomic<bool> _stopping = false;
    Testing::LoopbackHost _host{[this](const httplib::Request& request, httplib::Response& response) {
        const auto file = _site.find(request.path);
        if (file == _site.end()) {
            response.status = 404;
        } else if (file->second.bytesPerSecond == 0) {
            response.set_content(file->second.body, "text/html");
        } else {
            const File& slow = file->second;
            // The provider runs after this handler has returned. It may keep a reference to the
            // file because _site lives as long as the fixture.
            response.set_chunked_content_provider(
                request.path == "/page" ? "text/html" : "image/png",
                [this, &slow](std::size_t offset, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                    // One turn a second sends one second's share, and the last no more than is
                    // left.
                    const std::size_t count =
                        std::min<std::size_t>(slow.bytesPerSecond, slow.body.size() - offset);
                    return !_stopping && sink.write(slow.body.data() + offset, count);
                });
        }
    }};

protected:
    const std::string site = _host.address();
    WebView& view = create().add<WebView>();
    int loads = 0;
    int errors = 0;
};

TEST_P(WebHostileTest, AnswersInTimeWithoutFreezingAndShowsThePageOrTheNotice) {
    const Bound& bound = GetParam().bound;
    view.loadUrl(site + "/page");
    const Clock::time_point asked = Clock::now();
    double longestFrame = 0;
    // Waits five seconds longer than the bound allows, so a late answer is still seen and reported
    // with its time.
    while (loads + errors == 0 && Clock::now() - asked < std::chrono::duration<double>(bound.seconds + 5)) {
        // Waits for background work outside the measured part, so only the step itself counts as
        // the frame.
        Application::waitForErrands(std::chrono::milliseconds(16));
        const Clock::time_point start = Clock::now();
        step(1, Draw::Always);
        longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - asked).count();
    // One more frame, so that what the callback changed is on the view before its text is read.
    step(1, Draw::Always);

    EXPECT_EQ(loads, bound.isShown ? 1 : 0);
    EXPECT_EQ(errors, bound.isShown ? 0 : 1);
    EXPECT_THAT(view.visibleText(), HasSubstr(bound.text));
    EXPECT_LT(seconds, bound.seconds);
    EXPECT_LT(longestFrame, bound.longestFrame);
}

INSTANTIATE_TEST_SUITE_P(Pages, WebHostileTest, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<Hostile>& row) { return row.param.name; });

} // namespace
