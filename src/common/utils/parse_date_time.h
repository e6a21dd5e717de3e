#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Kavo::Common::Utils {

/// Reads "2024-05-01", "2024/05/01 09:30" or "2024-05-01T09:30:15+09:00"; a time without an offset is UTC.
std::optional<std::chrono::sys_seconds> parseDateTime(const std::string& text);

} // namespace Kavo::Common::Utils
