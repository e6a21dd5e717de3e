/*
 * Exposes the packet and digest functions of the cipher as flat C calls. The work is passed as a
 * lambda to `deliver`, which runs it, copies the bytes into a new array and turns a thrown
 * exception into a null result. Arguments are copied inside that lambda, so a bad buffer ends the
 * same way as a failed decryption. The caller gives the array back through `free_memory`.
 */
#include "standins/crypto/entries.h"

#include "standins/crypto/cipher.h"

#include <stdexcept>

using namespace Standins;

namespace {

// Copies by length, so zero bytes inside the data survive. A null address passes only with length
// 0 and gives an empty string.
std::string bytes(const char* address, int32_t length) {
    if (length < 0 || (!address && length > 0))
        throw std::invalid_argument("not a buffer");
    return {address, address + length};
}

/// Hands what `make` gives to the caller. No exception may cross the library's edge.
template <typename Make>
int32_t deliver(char** result, Make make) noexcept {
    // With nowhere to put a buffer, `make` is not even run.
    if (!result)
        return 0;
    *result = nullptr;
    try {
        const std::optional<std::string> made = make();
        if (!made || made->size() > INT32_MAX)
            return 0;
        *result = new char[made->size()];
        // The array has no terminating zero, so the returned length is its only measure. An empty
        // plain text returns 0 like a failure, but leaves `*result` non-null.
        return static_cast<int32_t>(made->copy(*result, made->size()));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

int32_t packet_encrypt(const char* plain, int32_t plainLength, const char* token, int32_t tokenLength,
                       const char* salt, int32_t saltLength, const char* pass, int32_t passLength,
                       const char* iv, int32_t ivLength, char** result) {
    return deliver(result, [&] {
        return Cipher::seal(bytes(plain, plainLength), bytes(token, tokenLength),
                            {bytes(salt, saltLength), bytes(pass, passLength), bytes(iv, ivLength)});
    });
}

int32_t packet_decrypt(const char* packet, int32_t packetLength, const char* token, int32_t tokenLength,
                       const char* salt, int32_t saltLength, const char* pass, int32_t passLength,
                       const char* iv, int32_t ivLength, char** result) {
    return deliver(result, [&] {
        return Cipher::open(bytes(packet, packetLength), bytes(token, tokenLength),
                            {bytes(salt, saltLength), bytes(pass, passLength), bytes(iv, ivLength)});
    });
}

int32_t aes_encrypt_base64(const char* plain, int32_t plainLength, const char* pass, int32_t passLength,
                           const char* iv, int32_t ivLength, char** result) {
    return packet_encrypt(plain, plainLength, "", 0, "", 0, pass, passLength, iv, ivLength, result);
}

int32_t aes_decrypt_base64(const char* packet, int32_t packetLength, const char* pass, int32_t passLength,
                           const char* iv, int32_t ivLength, char** result) {
    return packet_decrypt(packet, packetLength, "", 0, "", 0, pass, passLength, iv, ivLength, result);
}

int32_t sha256_hex(const char* plain, int32_t plainLength, char** result) {
    // The 32 digest bytes become 64 characters.
    return deliver(result, [&] { return Cipher::toHex(Cipher::sha256(bytes(plain, plainLength))); });
}

int32_t hmac_sha256_hex(const char* plain, int32_t plainLength, const char* salt, int32_t saltLength,
                        char** result) {
    return deliver(result, [&] {
        // `salt` serves as the HMAC key.
        return Cipher::toHex(Cipher::hmacSha256(bytes(plain, plainLength), bytes(salt, saltLength)));
    });
}

void free_memory(char** result) {
    if (!result)
        return;
    // Pairs with the `new char[]` in `deliver`. Once the pointer is nulled, a second call deletes
    // null, which does nothing.
    delete[] *result;
    *result = nullptr;
}
