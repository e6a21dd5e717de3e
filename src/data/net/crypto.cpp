/*
 * Passes texts to the native library and brings its results back as strings. The public methods
 * differ only in the entry they use and in which texts they reduce to ASCII. `call` then does the
 * shared work: it lays out the arguments, copies the result and gives the library's buffer back.
 * The order of the texts must match the order the entry expects, since all of them have the same
 * type and the compiler cannot catch a swap.
 */
#include "data/net/crypto.h"

#include "device/base64.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/core/text.h"

#include <algorithm>
#include <tuple>

namespace {

// Every operation takes pairs of address and length, then the place for its result buffer, and
// returns that buffer's length.
template <class... Args>
using Entry = Engine::LibraryEntry<std::int32_t(Args..., char**)>;
using Buffer = const char*;
using Length = std::int32_t;
using PacketEntry = Entry<Buffer, Length, Buffer, Length, Buffer, Length, Buffer, Length, Buffer, Length>;
using AesEntry = Entry<Buffer, Length, Buffer, Length, Buffer, Length>;

constexpr const char* kLibrary = "pomu";
constinit PacketEntry packetEncrypt(kLibrary, "packet_encrypt");
constinit PacketEntry packetDecrypt(kLibrary, "packet_decrypt");
constinit AesEntry aesEncrypt(kLibrary, "aes_encrypt_base64");
constinit AesEntry aesDecrypt(kLibrary, "aes_decrypt_base64");
constinit Entry<Buffer, Length, Buffer, Length> hmacSha256Hex(kLibrary, "hmac_sha256_hex");
constinit Entry<Buffer, Length> sha256Hex(kLibrary, "sha256_hex");
constinit Engine::LibraryEntry<void(char**)> freeMemory(kLibrary, "free_memory");

// Works on characters, not bytes, so the length can shrink: "aé" is three bytes in UTF-8 and comes
// out as the two bytes "a?".
std::string ascii(std::string_view text) {
    std::string result;
    for (const char32_t character : Engine::decodeUtf8(text))
        result += character < 0x80 ? static_cast<char>(character) : '?';
    return result;
}

/// Hands each text over as an address and a length, and takes a copy of the library's buffer.
template <class Function, std::same_as<std::string>... Texts>
std::string call(const Function& entry, const Texts&... texts) {
    char* buffer = nullptr;
    const Length length =
        std::apply(entry, std::tuple_cat(std::tuple(texts.c_str(), static_cast<Length>(texts.size()))...,
                                         std::tuple(&buffer)));
    // No buffer means no result, and nothing to give back.
    if (!buffer)
        return "";
    // The length decides how much is copied, so zero bytes inside a result survive. A negative
    // length counts as 0; cast directly, -1 would become an enormous size.
    std::string result(buffer, static_cast<std::size_t>(std::max(length, 0)));
    // Only after the copy, because the buffer belongs to the library.
    freeMemory(&buffer);
    return result;
}

} // namespace

std::string Crypto::Encrypt(Text packet, Text token, Text hmacSalt, Text aesKey, Text aesIV) {
    // The packet keeps its UTF-8 bytes; just the token, salt, key and IV are reduced to ASCII.
    return call(packetEncrypt, std::string(packet), ascii(token), ascii(hmacSalt), ascii(aesKey),
                ascii(aesIV));
}

std::string Crypto::Decrypt(Text encrypted, Text token, Text hmacSalt, Text aesKey, Text aesIV) {
    return call(packetDecrypt, ascii(encrypted), ascii(token), ascii(hmacSalt), ascii(aesKey), ascii(aesIV));
}

std::string Crypto::AesEncryptBase64(Text str, Text pass, Text iv) {
    return call(aesEncrypt, std::string(str), ascii(pass), ascii(iv));
}

std::string Crypto::AesDecryptBase64(Text base64Text, Text pass, Text iv) {
    return call(aesDecrypt, ascii(base64Text), ascii(pass), ascii(iv));
}

// The text is reduced to ASCII too, so "é" is hashed as "?". For such text the result differs from
// `HmacSha256`, which takes the UTF-8 bytes.
std::string Crypto::HmacSha256Hex(Text str, Text salt) {
    return call(hmacSha256Hex, ascii(str), ascii(salt));
}

std::string Crypto::Sha256Hex(Text str) {
    return call(sha256Hex, ascii(str));
}

void Crypto::Test() {
    // Sample values: they guard nothing.
    constexpr Text kToken = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    constexpr Text kPass = "pass";
    constexpr Text kSalt = "salt";
    constexpr Text kIv = "0123456789012345";
    constexpr Text kSample = "The quick brown fox jumps over the lazy dog";
    constexpr Text kPacket = "v87K2nzksr02cKffoOblpStGLF3GdWG/ufTO9bXqkCRqsPfmXOBMfaYlixkJH9zB1mpKBNSj/FJ3"
                             "Z+SrUePVxOhU+SZa5j0gOouGgPLV+FKz1mf8xY4ajVx0QyEp/OrnKWWNSiIrFFiG1q2RxDyq+rY=";

    using Engine::Log::info;
    const std::string enciphered = AesEncryptBase64(kSample, kPass, kIv);
    info("sh256: " + Sha256Hex(kPass));
    info("hs256: " + HmacSha256Hex(kPass, kSalt));
    info("AESen: " + enciphered);
    info("AESde: " + AesDecryptBase64(enciphered, kPass, kIv));
    info("Base64 : " + Device::toBase64(kSample));
    info("Enc  : " + Encrypt(kSample, kToken, kSalt, kPass, kIv));
    // Deciphers the fixed packet, not the output of the line before, so the two log lines are
    // independent.
    info("Dec  : " + Decrypt(kPacket, kToken, kSalt, kPass, kIv));
}
