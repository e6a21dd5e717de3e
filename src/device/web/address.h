#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Device {

/// Whether the address is an http or https one.
bool isWebAddress(std::string_view address);
bool isDataAddress(std::string_view address);

/// The bytes that a `data:` address holds; nothing when it is damaged.
std::optional<std::string> contentOfDataAddress(std::string_view address);

/// What `reference` means on a page at `base`.
std::string resolveAddress(const std::string& base, const std::string& reference);

} // namespace Device
