#include "device/web/style_cost.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <map>

namespace Device {
namespace {

/// What makes a selector slow to match.
struct Shape {
    int descendants = 0;         ///< Combinators that search every element above.
    int laterSiblings = 0;       ///< `~`, which searches every sibling before.
    bool countsSiblings = false; ///< A pseudo-class such as `:nth-child`, which counts them.
    auto operator<=>(const Shape&) const = default;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// Whether the pseudo-class at the start of `name` counts its element's siblings.
bool countsSiblings(std::string_view name) {
    constexpr std::array kCounting = {"nth-", "last-", "only-", "first-of-type"};
    return std::ranges::any_of(kCounting, [&](const char* start) { return startsWith(name, start); });
}

/// The end of the comment that starts at `at`.
std::size_t endOfComment(std::string_view css, std::size_t at) {
    const std::size_t end = css.find("*/", at + 2);
    return end == css.npos ? css.size() : end + 2;
}

/// Counts each selector of a rule's prelude, such as "ul li, p > a:hover", by its shape.
void addSelectors(std::string_view prelude, std::map<Shape, double>& shapes) {
    Shape shape;
    bool isAny = false;
    bool inCompound = false;
    char combinator = 0;
    int nesting = 0; // Within parentheses or brackets, which hold no combinators of this selector.
    const auto finish = [&] {
        if (isAny)
            shapes[shape] += 1;
        shape = {};
        isAny = inCompound = false;
        combinator = 0;
    };
    for (std::size_t i = 0; i < prelude.size(); ++i) {
        const char c = prelude[i];
        if (c == '/' && i + 1 < prelude.size() && prelude[i + 1] == '*') {
            i = endOfComment(prelude, i) - 1;
            if (inCompound)
                combinator = ' ';
            inCompound = false;
        } else if (nesting > 0) {
            nesting += (c == '(' || c == '[') - (c == ')' || c == ']');
        } else if (c == ',') {
            finish();
        } else if (isSpace(c)) {
            if (inCompound)
                combinator = ' ';
            inCompound = false;
        } else if (c == '>' || c == '+' || c == '~') {
            combinator = c;
            inCompound = false;
        } else {
            if (!inCompound && isAny) {
                shape.descendants += combinator == ' ';
                shape.laterSiblings += combinator == '~';
            }
            isAny = inCompound = true;
            combinator = 0;
            nesting += c == '(' || c == '[';
            shape.countsSiblings |= c == ':' && countsSiblings(prelude.substr(i + 1));
            i += c == '\\';
        }
    }
    finish();
}

/// Every path that a search for `combinators` matches among `candidates` elements tries, in the order that
/// they stand: the sum of the binomials. Stops counting past the bound.
double paths(int candidates, int combinators) {
    double sum = 1;
    double term = 1;
    for (int k = 1; k <= std::min(candidates, combinators) && sum <= kMostStyleSteps; ++k) {
        term = term * (candidates - k + 1) / k;
        sum += term;
    }
    return sum;
}

} // namespace

double styleSteps(std::string_view css, const std::vector<ElementPlace>& elements) {
    std::map<Shape, double> shapes;
    int depth = 0;
    std::size_t prelude = 0;
    for (std::size_t i = 0; i < css.size(); ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            i = endOfComment(css, i) - 1;
        } else if (c == '"' || c == '\'') {
            for (++i; i < css.size() && css[i] != c; ++i)
                i += css[i] == '\\';
        } else if (c == '\\') {
            ++i;
        } else if (c == '{') {
            if (++depth > kDeepestStyleBlocks)
                return std::numeric_limits<double>::infinity();
            std::string_view text = css.substr(prelude, i - prelude);
            while (!text.empty() && (isSpace(text.front()) || text.starts_with("/*")))
                text.remove_prefix(isSpace(text.front()) ? 1 : endOfComment(text, 0));
            if (!text.empty() && text.front() != '@')
                addSelectors(text, shapes);
            prelude = i + 1;
        } else if (c == '}' || c == ';') {
            depth -= c == '}' && depth > 0;
            prelude = i + 1;
        }
    }

    double steps = 0;
    for (const auto& [shape, count] : shapes)
        for (const ElementPlace& element : elements) {
            steps += count * paths(element.depth, shape.descendants) *
                     paths(element.before, shape.laterSiblings) *
                     (shape.countsSiblings ? element.siblings : 1);
            if (steps > kMostStyleSteps)
                return steps;
        }
    return steps;
}

} // namespace Device
