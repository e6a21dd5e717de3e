#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps secrets out of the preferences' plain text. The key belongs to this installation: it is made at
/// first use and kept in an owner-only file of the data folder.
namespace Device::Vault {

/// Printable text that only `open` can read. Throws when the key cannot be read or stored.
std::string seal(std::string_view secret);

/// Nothing when the text was changed, is not sealed, or was sealed by another installation.
std::optional<std::string> open(std::string_view sealed);

} // namespace Device::Vault
