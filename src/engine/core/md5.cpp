/*
 * Hashes the bytes in one OpenSSL call and gives the digest as text, or throws when that call
 * fails.
 */
#include "engine/core/md5.h"

#include "engine/assets/hash128.h"

#include <openssl/evp.h>

namespace Engine {

std::string md5Text(ByteView bytes) {
    Hash128 digest;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.bytes.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return digest.text();
}

} // namespace Engine
