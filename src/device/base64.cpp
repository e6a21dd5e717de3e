/*
 * Wraps OpenSSL's one-shot Base64 block calls in sized strings; both directions trim the buffer to
 * the length that OpenSSL reports.
 */
#include "device/base64.h"

#include <openssl/evp.h>

namespace Device {

std::string toBase64(std::string_view bytes) {
    // One spare byte takes the NUL that EVP_EncodeBlock appends: 4 bytes need 8 characters, so 9
    // are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: "TQ==" reports 3, less 2 leaves 1. A failure gives
    // -1, which is below any padding.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding)
        return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

} // namespace Device
