#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Device {

std::string toBase64(std::string_view bytes);
/// Nothing unless the text is padded standard Base64.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace Device
