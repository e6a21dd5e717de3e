#include "engine/core/json.h"

namespace Engine {

namespace {

// Copying and printing a value recurse, so depth is refused before a value is built.
bool nestsTooDeep(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            inString = !inString;
        else if (inString)
            at += c == '\\';
        else if ((c == '[' || c == '{') && ++depth > kMaxDepth)
            return true;
        else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeep(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

} // namespace Engine
