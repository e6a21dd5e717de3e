#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps secrets out of the preferences' plain text. The key belongs to this installation: it is made at
/// first use and kept in the desktop's keyring when the session has one, else in an owner-only file of the
/// data folder.
namespace Device::Vault {

/// Printable text that only `open` can read. Throws when the key cannot be reached or stored: a key that
/// is out of reach is never replaced.
std::string seal(std::string_view secret);

/// Nothing when the text was changed, is not sealed, or was sealed by another installation, or when the
/// key is out of reach.
std::optional<std::string> open(std::string_view sealed);

/// Whether this installation's key went into a keyring that does not answer now or does not hold it, so
/// that nothing sealed can be opened until a start that reaches it.
bool outOfReach();

} // namespace Device::Vault
