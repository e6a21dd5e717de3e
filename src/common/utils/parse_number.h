#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Kavo::Common::Utils {

/// A decimal number with an optional sign and white space around it; none for anything else, or out of range.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text = text.substr(0, text.find_last_not_of(kSpace) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Kavo::Common::Utils
