/*
 * Turns content into a 128-bit identity by hashing it and keeping the front of the digest, and
 * converts that identity to and from hex text, so that parse undoes text.
 */
#include "engine/assets/hash128.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>

namespace Engine {

Hash128 Hash128::of(std::string_view content) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest.data());
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != 2 * hash.bytes.size())
        return std::nullopt;
    const char* digits = text.data();
    for (std::uint8_t& byte : hash.bytes) {
        // The end pointer shows whether both digits were used: "0g" stops after one and is
        // refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        digits += 2;
    }
    return hash;
}

std::string Hash128::text() const {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Engine
