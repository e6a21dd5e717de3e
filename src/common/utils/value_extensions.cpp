#include "common/utils/value_extensions.h"

#include "common/utils/parse_number.h"

namespace Kavo::Common::Utils {
namespace {

template <class Number>
Number parse(std::string_view text, Number defaultValue) {
    if (const auto number = parseNumber<Number>(text))
        return *number;
    Debug::LogWarning(fmt::format("'{}' is not a number of the right size", text));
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
