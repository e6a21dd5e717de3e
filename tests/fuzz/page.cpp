#include "device/web/page.h"
#include "device/web/markup.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "tests/fuzz/target.h"

#include <thread>

namespace Fuzz {
namespace {

using namespace Engine;

/// The input is a web page with its styles, read, laid out and painted as the web view does. All but an empty
/// page and one nested too deeply are accepted.
class WebPage : public Target {
    std::vector<std::string> seeds() override {
        std::vector<std::string> pages;
        for (const Path& file :
             std::filesystem::directory_iterator(Application::builtFolder() / "server/pages"))
            pages.push_back(Files::readText(file));
        pages.emplace_back("<table><tr><td colspan=3 rowspan=2>a<td>b<tr><td>c</table><ul><li>d<li>e</ul>");
        return pages;
    }

    bool accepts(std::string_view input) override {
        // Addresses of its own would reach out of the machine; relative ones are refused at once.
        if (input.find("//") != input.npos)
            return false;
        std::string bounded;
        try {
            bounded = Device::boundedMarkup(std::string(input));
        } catch (const std::runtime_error&) {
            return false;
        }
        require(Device::boundedMarkup(bounded) == bounded, "a page is bounded once and for all");

        Device::Page page(std::string(input), "data:,", "Fuzz", 1);
        while (!page.poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        constexpr int kWidth = 160, kHeight = 240;
        page.layOut(kWidth, kHeight);
        require(page.height() >= 0, "a page has a height");
        Bitmap bitmap(kWidth, kHeight);
        const Device::Area view{0, 0, kWidth, kHeight};
        Device::Raster raster(bitmap, view);
        Device::Page::Pass pass{raster};
        page.paint(view, pass);
        return !bounded.empty();
    }

    /// Markup is changed a tag or an attribute at a time.
    std::string mutate(std::string input, Mutator& mutator) override {
        static constexpr std::string_view kPieces[] = {
            "<table>",
            "<tr>",
            "<td colspan=",
            "rowspan=",
            "</td>",
            "<div>",
            "</div>",
            "<p>",
            "<li>",
            "<svg>",
            "/>",
            "<img src='data:image/gif;base64,R0lGODlhAQABAIAAAP8AAAAA/yH5BAAyAAAALAAAAAABAAEAAAICRAEAOw=='>",
            "<style>",
            "{float:left;display:inline-block;width:50%}",
            "\"",
            "'",
            "&#49;",
            "<!--",
            "-->"};
        if (input.empty() || mutator.oneIn(2))
            return mutator.bytes(std::move(input));
        const std::string_view piece = kPieces[mutator.below(std::size(kPieces))];
        input.insert(mutator.below(input.size() + 1), piece);
        return input;
    }
};

} // namespace

TargetPtr pageTarget() {
    return std::make_unique<WebPage>();
}

} // namespace Fuzz
