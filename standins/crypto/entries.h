#pragma once

#include <cstdint>

// The entries of `libpomu.so`, safe from many threads. Each takes buffers as an address and a length, sets
// `*result` to a new buffer and returns its length. After a failure `*result` is null and the length is 0.

#pragma GCC visibility push(default)
extern "C" {

int32_t packet_encrypt(const char* plain, int32_t plainLength, const char* token, int32_t tokenLength,
                       const char* salt, int32_t saltLength, const char* pass, int32_t passLength,
                       const char* iv, int32_t ivLength, char** result);
int32_t packet_decrypt(const char* packet, int32_t packetLength, const char* token, int32_t tokenLength,
                       const char* salt, int32_t saltLength, const char* pass, int32_t passLength,
                       const char* iv, int32_t ivLength, char** result);

/// A packet with no token and no salt.
int32_t aes_encrypt_base64(const char* plain, int32_t plainLength, const char* pass, int32_t passLength,
                           const char* iv, int32_t ivLength, char** result);
int32_t aes_decrypt_base64(const char* packet, int32_t packetLength, const char* pass, int32_t passLength,
                           const char* iv, int32_t ivLength, char** result);

/// Digests as lower-case hexadecimal text.
int32_t sha256_hex(const char* plain, int32_t plainLength, char** result);
int32_t hmac_sha256_hex(const char* plain, int32_t plainLength, const char* salt, int32_t saltLength,
                        char** result);

/// Releases `*result` and sets it to null.
void free_memory(char** result);
}
#pragma GCC visibility pop
