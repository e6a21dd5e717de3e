#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The packet format and the digests behind `libpomu.so`, shared with the local server. Safe from many
/// threads. Byte strings are `std::string`s. A failure inside OpenSSL throws `std::runtime_error`.
namespace Standins::Cipher {

/// What both ends of the wire must agree on.
struct Keys {
    std::string salt;
    std::string passPhrase;
    std::string iv;
};

/// Base64(nonce || AES-256-GCM(plain) || tag), under HKDF-SHA256(pass phrase, salt, IV || token).
std::string seal(std::string_view plain, std::string_view token, const Keys& keys);

/// None unless `packet` is exactly what `seal` made with this token and these keys.
std::optional<std::string> open(std::string_view packet, std::string_view token, const Keys& keys);

std::string sha256(std::string_view data);
std::string hmacSha256(std::string_view data, std::string_view key);

/// Bytes from the system's secure source.
std::string randomBytes(std::size_t count);

/// Compares secrets in a time that does not tell where they differ.
bool sameSecret(std::string_view a, std::string_view b);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);

/// None unless `text` is padded Base64 in its one canonical spelling.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace Standins::Cipher
