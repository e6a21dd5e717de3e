#include "device/web/markup.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Device {
namespace {

using namespace std::literals;

/// What the quick reckoning lets through to the parser, well above the real bound, since it only follows
/// roughly the rules by which elements close without an end tag.
constexpr int kRoughlyDeepest = 4 * kDeepestMarkup;
/// An end tag looks no further down for its element; past that it is taken as closing nothing.
constexpr std::size_t kFarthestEnd = 256;

constexpr std::array kVoid = {"area"sv,  "base"sv,   "basefont"sv, "bgsound"sv, "br"sv,
                              "col"sv,   "embed"sv,  "frame"sv,    "hr"sv,      "image"sv,
                              "img"sv,   "input"sv,  "keygen"sv,   "link"sv,    "meta"sv,
                              "param"sv, "source"sv, "track"sv,    "wbr"sv};
/// Read as plain text up to their end tag.
constexpr std::array kRawText = {"script"sv, "style"sv,   "textarea"sv, "title"sv,   "xmp"sv,
                                 "iframe"sv, "noembed"sv, "noframes"sv, "noscript"sv};
/// An end tag does not reach through these to close what lies below them.
constexpr std::array kScopes = {"table"sv, "td"sv,     "th"sv,      "caption"sv, "template"sv,
                                "html"sv,  "applet"sv, "marquee"sv, "object"sv};
constexpr std::array kTableParts = {"table"sv, "tbody"sv, "thead"sv, "tfoot"sv,
                                    "tr"sv,    "td"sv,    "th"sv,    "caption"sv};

template <std::size_t N>
bool isIn(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

/// Where the end tag of a script, style or the like starts, or the end of the page.
std::size_t endOfRawText(std::string_view html, std::size_t at, std::string_view name) {
    for (; (at = html.find("</", at)) != html.npos; at += 2)
        if (std::ranges::equal(html.substr(at + 2, name.size()), name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return at;
    return html.size();
}

/// Formatting elements that an end tag closed on its way to another are opened again by the next text or
/// inline element.
constexpr std::array kFormatting = {"a"sv,    "b"sv, "big"sv,   "code"sv,   "em"sv,     "font"sv, "i"sv,
                                    "nobr"sv, "s"sv, "small"sv, "strike"sv, "strong"sv, "tt"sv,   "u"sv};
/// Blocks, which open none of those again.
constexpr std::array kBlocks = {
    "address"sv, "article"sv, "aside"sv,  "blockquote"sv, "center"sv, "details"sv,  "dialog"sv,
    "dir"sv,     "div"sv,     "dl"sv,     "dd"sv,         "dt"sv,     "fieldset"sv, "figcaption"sv,
    "figure"sv,  "footer"sv,  "form"sv,   "h1"sv,         "h2"sv,     "h3"sv,       "h4"sv,
    "h5"sv,      "h6"sv,      "header"sv, "hgroup"sv,     "li"sv,     "listing"sv,  "main"sv,
    "menu"sv,    "nav"sv,     "ol"sv,     "p"sv,          "pre"sv,    "section"sv,  "summary"sv,
    "table"sv,   "tbody"sv,   "thead"sv,  "tfoot"sv,      "tr"sv,     "td"sv,       "th"sv,
    "caption"sv, "ul"sv};
/// The parser keeps no more than this many of one formatting element waiting to be opened again.
constexpr int kMostAlike = 3;

/// A count of the elements that are open at once, so that a page nested far too deep never reaches the
/// parser. It follows roughly the rules by which elements close and open again without a tag of their own,
/// and errs on the deep side.
class Reckoning {
public:
    int depth() const { return static_cast<int>(_open.size()); }

    void startTag(std::string name, bool closesItself) {
        if (_foreign == 0 && isIn(kVoid, name))
            return reopenUnless(isIn(kBlocks, name));
        if (name == "p" || name == "li" || name == "dt" || name == "dd" || name == "option")
            popWhileTopIs({name, "p"});
        else if (name == "td" || name == "th")
            popWhileTopIs({"td", "th"});
        else if (name == "tr")
            popWhileTopIs({"td", "th", "tr"});
        reopenUnless(isIn(kBlocks, name));
        if (_foreign > 0 && closesItself)
            return;
        _foreign += name == "svg" || name == "math";
        _open.push_back(std::move(name));
    }

    void endTag(const std::string& name) {
        const bool isTablePart = isIn(kTableParts, name);
        std::erase(_waiting, name);
        for (std::size_t down = 1; down <= std::min(_open.size(), kFarthestEnd); ++down) {
            const std::string& element = _open[_open.size() - down];
            if (element == name) {
                for (; down > 1; --down)
                    closeOver();
                pop();
                return;
            }
            if (isIn(kScopes, element) && !(isTablePart && element != "table" && element != "template"))
                return;
        }
    }

    void text() { reopenUnless(false); }

private:
    void pop() {
        _foreign -= _open.back() == "svg" || _open.back() == "math";
        _open.pop_back();
    }

    void popWhileTopIs(std::initializer_list<std::string_view> names) {
        while (!_open.empty() && std::ranges::find(names, _open.back()) != names.end())
            pop();
    }

    /// The top element is closed by an end tag that is meant for one below it.
    void closeOver() {
        if (isIn(kFormatting, _open.back()) && std::ranges::count(_waiting, _open.back()) < kMostAlike)
            _waiting.push_back(_open.back());
        pop();
    }

    void reopenUnless(bool isBlock) {
        if (isBlock)
            return;
        for (std::string& name : _waiting)
            _open.push_back(std::move(name));
        _waiting.clear();
    }

    std::vector<std::string> _open;
    std::vector<std::string> _waiting; ///< Formatting elements to open again.
    int _foreign = 0;                  ///< Open <svg> and <math>, within which "/>" closes an element.
};

/// Does not look into the raw text of scripts and styles, nor into comments.
int roughDepth(std::string_view html) {
    Reckoning reckoning;
    std::size_t at = 0;
    std::size_t lastTagEnd = 0;
    while ((at = html.find('<', at)) != html.npos && at + 1 < html.size()) {
        if (std::ranges::any_of(html.substr(lastTagEnd, at - lastTagEnd), [](char c) { return !isSpace(c); }))
            reckoning.text();
        lastTagEnd = at;
        if (html[at + 1] == '!' || html[at + 1] == '?') {
            const bool isComment = html.substr(at, 4) == "<!--";
            const std::size_t close = isComment ? html.find("-->", at + 4) : html.find('>', at);
            if (close == html.npos)
                break;
            at = lastTagEnd = close + (isComment ? 3 : 1);
            continue;
        }
        const bool isEnd = html[at + 1] == '/';
        std::size_t end = at + 1 + (isEnd ? 1 : 0);
        if (end >= html.size() || std::isalpha(static_cast<unsigned char>(html[end])) == 0) {
            ++at;
            continue;
        }
        std::string name;
        for (; end < html.size() && !isSpace(html[end]) && html[end] != '/' && html[end] != '>'; ++end)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[end])));
        // A quote opens a value only after an equals sign.
        char quote = 0;
        char last = 0;
        for (; end < html.size() && (quote != 0 || html[end] != '>'); ++end) {
            if (quote != 0)
                quote = html[end] == quote ? 0 : quote;
            else if ((html[end] == '"' || html[end] == '\'') && last == '=')
                quote = html[end];
            if (!isSpace(html[end]))
                last = html[end];
        }
        if (end >= html.size())
            break;
        at = lastTagEnd = end + 1;

        if (isEnd) {
            reckoning.endTag(name);
        } else if (name == "plaintext") {
            break;
        } else if (isIn(kRawText, name)) {
            reckoning.startTag(name, false);
            at = lastTagEnd = endOfRawText(html, at, name);
        } else {
            reckoning.startTag(std::move(name), last == '/');
        }
        if (reckoning.depth() > kRoughlyDeepest)
            break;
    }
    return reckoning.depth();
}

/// litehtml reads a span as `atoi` does.
long long spanOf(std::string_view value) {
    std::size_t at = 0;
    while (at < value.size() && isSpace(value[at]))
        ++at;
    const bool negative = at < value.size() && value[at] == '-';
    at += at < value.size() && (value[at] == '-' || value[at] == '+') ? 1 : 0;
    long long span = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        span = std::min(span * 10 + (value[at] - '0'), 1LL << 40);
    return negative ? -span : span;
}

struct Edit {
    std::size_t from;
    std::size_t length;
    int span;
};

/// Where the value of the attribute whose name ends here is written, with its quotes. The parser's own
/// record of the place is wrong for values that hold character references.
std::optional<Edit> valueAfter(std::string_view page, std::size_t at) {
    while (at < page.size() && isSpace(page[at]))
        ++at;
    if (at >= page.size() || page[at] != '=')
        return std::nullopt;
    for (++at; at < page.size() && isSpace(page[at]);)
        ++at;
    if (at >= page.size())
        return std::nullopt;
    if (page[at] == '"' || page[at] == '\'') {
        const std::size_t close = page.find(page[at], at + 1);
        return close == page.npos ? std::nullopt : std::optional<Edit>({at, close + 1 - at, 0});
    }
    std::size_t end = at;
    while (end < page.size() && !isSpace(page[end]) && page[end] != '>')
        ++end;
    return Edit{at, end - at, 0};
}

/// Where spans that are too large are written in the page.
void findWideSpans(const GumboElement& element, std::string_view page, std::vector<Edit>& edits) {
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto& attribute = *static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const int most = std::strcmp(attribute.name, "colspan") == 0   ? kWidestSpan
                         : std::strcmp(attribute.name, "rowspan") == 0 ? kTallestSpan
                                                                       : 0;
        if (most > 0 && spanOf(attribute.value) > most)
            if (const std::optional<Edit> edit = valueAfter(page, attribute.name_end.offset))
                edits.push_back({edit->from, edit->length, most});
    }
}

/// The text of a style element.
std::string textOf(const GumboElement& element) {
    std::string text;
    for (unsigned i = 0; i < element.children.length; ++i)
        if (const auto& child = *static_cast<const GumboNode*>(element.children.data[i]);
            child.type == GUMBO_NODE_TEXT || child.type == GUMBO_NODE_WHITESPACE ||
            child.type == GUMBO_NODE_CDATA)
            text += child.v.text.text;
    return text;
}

} // namespace

std::string boundedMarkup(std::string html, PageShape* shape) {
    // litehtml reads up to the first zero.
    const std::size_t length = std::strlen(html.c_str());
    if (roughDepth(std::string_view(html).substr(0, length)) > kRoughlyDeepest)
        throw std::runtime_error("The page is nested too deeply");

    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> tree(
        gumbo_parse_with_options(&options, html.c_str(), length),
        [](GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); });
    if (!tree)
        throw std::runtime_error("The page could not be parsed");

    struct Level {
        const GumboNode* node;
        int depth;
        int tables;
        ElementPlace place;
    };
    std::vector<Level> toVisit{{tree->document, 0, 0, {}}};
    std::vector<Edit> edits;
    PageShape found;
    std::string styles;
    while (!toVisit.empty()) {
        const auto [node, depth, tables, place] = toVisit.back();
        toVisit.pop_back();
        const GumboVector* children = &node->v.document.children;
        int nestedTables = tables;
        if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            const GumboElement& element = node->v.element;
            nestedTables += element.tag == GUMBO_TAG_TABLE && element.tag_namespace == GUMBO_NAMESPACE_HTML;
            if (depth > kDeepestMarkup || nestedTables > kDeepestTables)
                throw std::runtime_error("The page is nested too deeply");
            findWideSpans(element, html, edits);
            found.elements.push_back(place);
            if (element.tag == GUMBO_TAG_STYLE)
                styles += textOf(element);
            children = &element.children;
        } else if (node->type != GUMBO_NODE_DOCUMENT) {
            continue;
        }
        const auto isElement = [](const void* child) {
            const auto type = static_cast<const GumboNode*>(child)->type;
            return type == GUMBO_NODE_ELEMENT || type == GUMBO_NODE_TEMPLATE;
        };
        const auto siblings =
            static_cast<int>(std::count_if(children->data, children->data + children->length, isElement));
        for (unsigned i = 0, before = 0; i < children->length; ++i) {
            const ElementPlace next{depth, static_cast<int>(before), siblings};
            before += isElement(children->data[i]);
            toVisit.push_back(
                {static_cast<const GumboNode*>(children->data[i]), depth + 1, nestedTables, next});
        }
    }
    found.styleSteps = styleSteps(styles, found.elements);
    if (found.styleSteps > kMostStyleSteps)
        throw std::runtime_error("The page's styles would take too long to match");
    if (shape)
        *shape = std::move(found);

    // From the end, so that the places still hold.
    std::ranges::sort(edits, std::greater{}, &Edit::from);
    for (const Edit& edit : edits)
        html.replace(edit.from, edit.length, std::to_string(edit.span));
    return html;
}

} // namespace Device
