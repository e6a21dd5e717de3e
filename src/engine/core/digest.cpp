/*
 * Computes plain and keyed SHA-256 digests with OpenSSL, and throws when the library reports a
 * failure, so that a zeroed digest is not taken for a result.
 */
#include "engine/core/digest.h"

#include "engine/core/files.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace Engine {

Digest sha256(std::string_view bytes) {
    Digest digest{};
    // The length is not asked for, as SHA-256 fills exactly the 32 bytes of a `Digest`.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

Digest hmacSha256(std::string_view key, std::string_view bytes) {
    Digest digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), asBytes(bytes).data(), bytes.size(),
              digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA-256 failed");
    return digest;
}

} // namespace Engine
