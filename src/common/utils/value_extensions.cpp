#include "common/utils/value_extensions.h"

#include <charconv>

namespace Kavo::Common::Utils {
namespace {

template <class Number>
Number parse(std::string_view text, Number defaultValue) {
    const std::string number = Engine::trimmed(text);
    const bool hasPlus = number.starts_with('+') && !number.starts_with("+-");
    const char* end = number.data() + number.size();
    Number value{};
    const std::from_chars_result result = std::from_chars(number.data() + (hasPlus ? 1 : 0), end, value);
    if (result.ec == std::errc{} && result.ptr == end)
        return value;
    const bool tooLarge = result.ec == std::errc::result_out_of_range;
    Debug::LogWarning(fmt::format("'{}' is {}", text, tooLarge ? "out of range" : "not a number"));
    return defaultValue;
}

} // namespace

int ExtensionString::i(std::string_view text) {
    return static_cast<int>(std::hash<std::string_view>{}(text));
}

int ExtensionString::ToInt(std::string_view text, int defaultValue) {
    return parse(text, defaultValue);
}

float ExtensionString::ToFloat(std::string_view text, float defaultValue) {
    return parse(text, defaultValue);
}

std::vector<std::vector<std::string>> ExtensionString::ParseCSV(std::string_view text, int skipLine) {
    std::vector<std::string> lines = Engine::split(text, '\n');
    if (!lines.empty() && Engine::trimmed(lines.back()).empty())
        lines.pop_back();
    std::vector<std::vector<std::string>> rows;
    for (std::size_t line = std::max(skipLine, 0); line < lines.size(); ++line)
        rows.push_back(Engine::split(lines[line], ','));
    return rows;
}

} // namespace Kavo::Common::Utils
