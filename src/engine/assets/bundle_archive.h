#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What a bundle file holds: entry name to bytes (docs/bundle-format.md).
using BundleEntries = std::map<std::string, std::string, std::less<>>;

/// The bytes of a bundle file. The same entries always give the same bytes.
std::string packBundle(const BundleEntries& entries);

/// Reads a whole bundle file into memory; entry names never become paths.
/// None when it is empty, cut off, no archive, fails an entry's checksum or unpacks to an absurd size.
std::optional<BundleEntries> unpackBundle(std::string_view file);

/// Whether `name` is safe as one step of an address or a path: letters, digits, `_`, `-` and inner `.`.
bool isBundleName(std::string_view name);

} // namespace Engine
