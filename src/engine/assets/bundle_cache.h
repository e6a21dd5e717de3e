#pragma once

#include "engine/assets/hash128.h"

/// The downloaded bundles that are kept in the data folder, one version of each. Any thread.
namespace Engine::BundleCache {

/// The bytes kept for that version. None when there are none; bytes that lost their hash are thrown away.
std::optional<std::string> read(const std::string& bundle, const Hash128& hash);

/// Keeps `file` in place of the bundle's other versions. A failure is logged, and costs only a later
/// download.
void write(const std::string& bundle, const Hash128& hash, std::string_view file);

void clear();

} // namespace Engine::BundleCache
