#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Identifies a bundle's content: the first 128 bits of the SHA-256 of its file.
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    static Hash128 of(std::string_view content);
    /// None unless `text` is exactly 32 hex digits.
    static std::optional<Hash128> parse(std::string_view text);

    /// 32 lower-case hex digits.
    std::string text() const;

    bool operator==(const Hash128&) const = default;
};

} // namespace Engine
