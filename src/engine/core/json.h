#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Engine {

/// A JSON value whose objects keep their members in insertion order.
using Json = nlohmann::ordered_json;

/// Reads text from outside. None when it is not JSON or nests deeper than any real document.
std::optional<Json> parseJson(std::string_view text);

} // namespace Engine
