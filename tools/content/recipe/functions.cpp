// The functions that expressions may call. Angles are in degrees.

#include "tools/content/recipe/expression.h"

#include <fmt/format.h>

namespace Content {
namespace {

using Arguments = std::span<const Value>;

// Blends number by number through `calculate`, so a scalar mixes with a point but a pair does not.
// The share is not clamped here: between 0 and 8, .25 gives 2 and 1.5 gives 12.
Value mix(const Value& a, const Value& b, float share) {
    return calculate('+', calculate('*', a, 1 - share), calculate('*', b, share));
}

/// How far the first argument has come from the second to the third, 0 to 1.
float progress(Arguments a) {
    // Dividing through `calculate` makes an empty range, with the last two arguments equal, throw
    // instead of giving an infinity or NaN. For 3, 2, 6 the result is 1 / 4 = .25.
    return glm::clamp(calculate('/', a[0].number() - a[1].number(), a[2].number() - a[1].number()).number(),
                      0.f, 1.f);
}

Value keys(Arguments a) {
    if (a.size() % 2 == 0)
        throw std::runtime_error("keys takes a time, then pairs of a time and a value");
    const float time = a[0].number();
    if (time <= a[1].number())
        return a[2];
    // Takes the first key later than `time`, so key times have to ascend. For 1, 0, 10, 2, 20 the
    // time is halfway from 0 to 2, which gives 15.
    for (std::size_t next = 3; next < a.size(); next += 2)
        if (time < a[next].number())
            return mix(a[next - 1], a[next + 1],
                       glm::smoothstep(a[next - 2].number(), a[next].number(), time));
    return a.back();
}

Value pick(Arguments a) {
    // `glm::mod` rounds down, so negative indices wrap too: of three choices, -1 gives the third
    // and 3 the first.
    return a[1 + std::size_t(glm::mod(std::round(a[0].number()), float(a.size() - 1)))];
}

Value hop(Arguments a) {
    // A parabola, 0 at both ends and 1 halfway. `during` relies on those zeros.
    const float along = progress(a);
    return 4 * along * (1 - along);
}

Value squash(Arguments a) {
    // Width squared times height stays 1, which keeps the volume: height 4 gives width .5. The
    // floor of .01 prevents a division by zero.
    const float height = std::max(a[0].number(), .01f), width = 1 / std::sqrt(height);
    return {{width, height, width, 0}, 3};
}

struct Entry {
    std::string_view name;
    // The exact count, or the least one with `takesMore`. The functions index their arguments
    // unchecked and rely on it.
    std::size_t arguments;
    Function function;
    bool takesMore = false;
};

constexpr Entry kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(glm::radians(a[0].number())); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(glm::radians(a[0].number())); }},
    {"wave", 1, [](Arguments a) -> Value { return std::sin(glm::radians(a[0].number() * 360)); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(std::max(a[0].number(), 0.f)); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"fract", 1, [](Arguments a) -> Value { return glm::fract(a[0].number()); }},
    {"x", 1, [](Arguments a) -> Value { return a[0].point().x; }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"mix", 3, [](Arguments a) { return mix(a[0], a[1], a[2].number()); }},
    {"ramp", 3, [](Arguments a) -> Value { return progress(a); }},
    {"during", 3, [](Arguments a) -> Value { return hop(a).number() > 0 ? 1.f : 0.f; }},
    {"hop", 3, hop},
    {"squash", 1, squash},
    {"keys", 3, keys, true},
    {"pick", 2, pick, true},
};

} // namespace

Function findFunction(std::string_view name, std::size_t arguments) {
    for (const Entry& entry : kFunctions)
        if (entry.name == name &&
            (arguments == entry.arguments || (entry.takesMore && arguments > entry.arguments)))
            return entry.function;
    throw std::runtime_error(fmt::format("no function '{}' of {} arguments", name, arguments));
}

} // namespace Content
