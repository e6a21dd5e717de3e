/*
 * Hashes bytes with SHA-256, with or without a key, into 32 raw bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

using Digest = std::array<std::uint8_t, 32>;

Digest sha256(std::string_view bytes);
Digest hmacSha256(std::string_view key, std::string_view bytes);

} // namespace Engine
