#include "device/web/page.h"

#include "device/web/address.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

#include <SDL_thread.h>

namespace Device {
namespace {

/// How long a page waits for its files before it is shown without those that have not come: well inside the
/// ten seconds that a window of the game gives a page before it gives up on it.
constexpr double kPatienceSeconds = 5;

constexpr const char* kBaseStyles = R"(
html, body { height: 100% }
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, address,
article, aside, details, summary, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, meta, link, style, script, template { display: none }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote, figure, h3, h4, h5, h6 { margin-top: 1em; margin-bottom: 1em }
h1 { font-size: 2em; margin: .67em 0 }
h2 { font-size: 1.5em; margin: .83em 0 }
h3 { font-size: 1.17em }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
small { font-size: .83em }
a[href] { color: #2a62c9; text-decoration: underline }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
center, th, caption { text-align: center }
pre { white-space: pre }
br { display: block }
hr { margin: .5em 0; border-top: 1px solid #999 }
img { display: inline-block }
dd, blockquote { margin-left: 40px }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

/// Japanese has no spaces: a line may break around each of its characters, except before a closing mark or a
/// small kana and after an opening mark.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstWide = 0x2E80;
    constexpr std::u32string_view kNeverFirst =
        U"、。，．・：；！？）」』】ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)";
    constexpr std::u32string_view kNeverLast = U"（「『【(";
    return std::max(before, after) >= kFirstWide && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// On a thread that SDL did not start, which would keep its share of SDL's memory otherwise.
std::shared_ptr<Picture> unpackAside(const std::string& bytes, std::shared_ptr<PictureBudget> budget) {
    struct Cleanup {
        Cleanup() = default;
        Cleanup(const Cleanup&) = delete;
        Cleanup& operator=(const Cleanup&) = delete;
        ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    return std::make_shared<Picture>(bytes, std::move(budget));
}

/// How many tables, in markup or by their style, lie one within another.
int deepestTables(const litehtml::element::ptr& root) {
    int deepest = 0;
    std::vector<std::pair<litehtml::element::ptr, int>> toVisit{{root, 0}};
    while (!toVisit.empty()) {
        const auto [element, outer] = toVisit.back();
        toVisit.pop_back();
        const litehtml::style_display display = element->get_display();
        const int tables =
            outer + (display == litehtml::display_table || display == litehtml::display_inline_table);
        deepest = std::max(deepest, tables);
        for (std::size_t i = 0; i < element->get_children_count(); ++i)
            toVisit.emplace_back(element->get_child(static_cast<int>(i)), tables);
    }
    return deepest;
}

} // namespace

Page::Page(std::string html, std::string address, std::string userAgent, float scale)
    : PagePainter(scale),
      _html(boundedMarkup(std::move(html), &_shape)),
      _address(std::move(address)),
      _downloads(std::move(userAgent)),
      _deadline(Engine::Time::real() + kPatienceSeconds) {
    _context.load_master_stylesheet(kBaseStyles);
}

bool Page::poll() {
    // litehtml wants each stylesheet at once, so the page is parsed again when those that it asked for are
    // here.
    if (!_document || (_lacksStyles && _downloads.areDone())) {
        _lacksStyles = false;
        _imports = 0;
        _styleSteps = _shape.styleSteps;
        _base = _address;
        _wanted.clear();
        _document = litehtml::document::createFromUTF8(_html.c_str(), this, &_context);
    }
    const auto isReady = [this](const std::string& address) {
        const PictureJob* job = unpacking(address);
        return job && job->isDone();
    };
    if (Engine::Time::real() <= _deadline)
        return !_lacksStyles && _downloads.areDone() && std::ranges::all_of(_wanted, isReady);
    // A host that sends a file slowly enough would keep the page blank for good.
    for (const std::string& address : _wanted)
        if (!isReady(address)) {
            _pictures.erase(address);
            _late.insert(address);
        }
    return true;
}

void Page::layOut(int viewWidth, int viewHeight) {
    // Styles can make tables of what the markup did not.
    if (deepestTables(_document->root()) > kDeepestTables)
        throw std::runtime_error("The page's tables are nested too deeply");
    _view = {0, 0, toCss(viewWidth), toCss(viewHeight)};
    _document->media_changed();
    _document->render(_view.width);
}

bool Page::animate(double seconds) {
    bool changed = false;
    for (auto& [address, job] : _pictures)
        changed |= job.isDone() && job.result()->showAt(seconds);
    return changed;
}

std::optional<std::string> Page::linkAt(int x, int y) const {
    Element element = _document->root()->get_element_by_point(toCss(x), toCss(y), toCss(x), toCss(y));
    for (; element; element = element->parent())
        if (const char* target = element->get_attr("href");
            target && element->get_tagName() == std::string_view("a"))
            return target;
    return std::nullopt;
}

std::optional<int> Page::placeOf(const std::string& fragment) const {
    for (const Element& element : _document->root()->select_all("*"))
        if (!fragment.empty() &&
            (fragment == element->get_attr("id", "") || fragment == element->get_attr("name", "")))
            return toScreen(element->get_placement().top());
    return std::nullopt;
}

std::string Page::resolve(const std::string& reference, const char* base) const {
    return resolveAddress(base && *base ? base : _base, reference);
}

Picture* Page::pictureAt(const char* source, const char* base) {
    const PictureJob* job = unpacking(resolve(source, base));
    return job && job->isDone() ? job->result().get() : nullptr;
}

const Page::PictureJob* Page::unpacking(const std::string& address) {
    if (_late.contains(address))
        return nullptr;
    if (const auto known = _pictures.find(address); known != _pictures.end())
        return &known->second;
    const Engine::WebResponse* file = _downloads.get(address);
    if (!file)
        return nullptr;
    // The job owns all that it uses, so neither the page nor the end of the game waits for it.
    const auto work = [bytes = file->body, budget = _budget] { return unpackAside(bytes, budget); };
    return &_pictures.try_emplace(address, work, true).first->second;
}

void Page::load_image(const char* source, const char* base, bool) {
    std::string address = resolve(source, base);
    if (_late.contains(address))
        return;
    if (!_wanted.contains(address) && _wanted.size() >= kMostPictures) {
        _late.insert(std::move(address));
        return;
    }
    _downloads.get(*_wanted.insert(std::move(address)).first);
}

void Page::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const Picture* picture = pictureAt(source, base);
    size.width = picture ? picture->width() : 0;
    size.height = picture ? picture->height() : 0;
}

void Page::import_css(std::string& text, const std::string& source, std::string& base) {
    // Only so many, or a stylesheet that imports itself would be read without end.
    constexpr int kMostImports = 64;
    if (++_imports > kMostImports)
        return;
    base = resolve(source, base.c_str());
    if (const Engine::WebResponse* file = _downloads.get(base, Downloads::kLargestText)) {
        // One that would take too long to match is left out.
        const double steps = styleSteps(file->body, _shape.elements);
        if (_styleSteps + steps <= kMostStyleSteps) {
            _styleSteps += steps;
            text = file->body;
        }
    } else {
        _lacksStyles = true;
    }
}

void Page::set_base_url(const char* base) {
    if (base)
        _base = resolveAddress(_address, base);
}

void Page::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = _view.width;
    media.height = media.device_height = _view.height;
    media.color = 8;
    media.resolution = 96;
}

void Page::split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) {
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty())
            onWord(Engine::encodeUtf8(word).c_str());
        word.clear();
    };
    for (const char32_t character : Engine::decodeUtf8(text)) {
        const bool isSpace = character <= U' ';
        if (isSpace || (!word.empty() && mayBreakBetween(word.back(), character)))
            endWord();
        if (isSpace)
            onSpace(std::string(1, static_cast<char>(character)).c_str());
        else
            word += character;
    }
    endWord();
}

void Page::transform_text(std::string& text, litehtml::text_transform transform) {
    const std::size_t count = transform == litehtml::text_transform_capitalize ? 1 : text.size();
    for (char& letter : std::span(text).first(std::min(count, text.size()))) {
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(transform == litehtml::text_transform_lowercase ? std::tolower(byte)
                                                                                   : std::toupper(byte));
    }
}

} // namespace Device
