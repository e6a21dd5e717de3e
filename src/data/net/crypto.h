#pragma once

#include "engine/core/digest.h"

#include <string>

/// The bridge to the native library "pomu", which enciphers every packet. Safe from any thread. Whatever
/// the library cannot do gives an empty text; a missing library or entry throws Engine::MissingEntry.
/// Keys and packets are ASCII: any other character reaches the library as "?".
class Crypto {
public:
    using Text = std::string_view;

    static constexpr Text JAVA_CLASS_NAME = "com.crypto.Crypter";

    static std::string Encrypt(Text packet, Text token, Text hmacSalt, Text aesKey, Text aesIV);
    static std::string Decrypt(Text encrypted, Text token, Text hmacSalt, Text aesKey, Text aesIV);
    static std::string AesEncryptBase64(Text str, Text pass, Text iv);
    static std::string AesDecryptBase64(Text base64Text, Text pass, Text iv);
    static std::string HmacSha256Hex(Text str, Text salt);
    static std::string Sha256Hex(Text str);

    // These two work without the library, on UTF-8.
    static Engine::Digest HmacSha256(Text str, Text salt) { return Engine::hmacSha256(salt, str); }
    static Engine::Digest Sha256(Text str) { return Engine::sha256(str); }

    /// Runs each of the library's operations on sample values and logs the results.
    static void Test();
};
