#include "standins/crypto/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Standins::Cipher {
namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kDigestSize = 32;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL reads a null address as "not given", so an empty view still needs a real one.
const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("OpenSSL failed");
}

// A key of one digest's length is HKDF's extract step and a single round of its expand step.
std::string deriveKey(std::string_view token, const Keys& keys) {
    return hmacSha256(keys.iv + std::string(token) + '\x01', hmacSha256(keys.passPhrase, keys.salt));
}

/// Runs AES-256-GCM over `input` into `output`; the caller deals with the tag.
Context transform(bool encrypt, std::string_view key, std::string_view nonce, std::string_view input,
                  std::string& output) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    require(context &&
            EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), encrypt));
    output.resize(input.size());
    int written = 0;
    require(EVP_CipherUpdate(context.get(), out(output), &written, in(input), length(input)));
    return context;
}

bool finish(const Context& context) {
    unsigned char nothing = 0;
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), &nothing, &written) == 1;
}

} // namespace

std::string seal(std::string_view plain, std::string_view token, const Keys& keys) {
    const std::string nonce = randomBytes(kNonceSize);
    std::string body;
    std::string tag(kTagSize, '\0');
    const Context context = transform(true, deriveKey(token, keys), nonce, plain, body);
    require(finish(context) &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    return toBase64(nonce + body + tag);
}

std::optional<std::string> open(std::string_view packet, std::string_view token, const Keys& keys) {
    std::optional<std::string> bytes = fromBase64(packet);
    if (!bytes || bytes->size() < kNonceSize + kTagSize)
        return std::nullopt;
    const std::string_view all = *bytes;
    const std::size_t tagAt = all.size() - kTagSize;
    std::string plain;
    const Context context = transform(false, deriveKey(token, keys), all.substr(0, kNonceSize),
                                      all.substr(kNonceSize, tagAt - kNonceSize), plain);
    require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes->data() + tagAt));
    if (!finish(context))
        return std::nullopt;
    return plain;
}

std::string sha256(std::string_view data) {
    std::string digest(kDigestSize, '\0');
    require(EVP_Digest(in(data), data.size(), out(digest), nullptr, EVP_sha256(), nullptr));
    return digest;
}

std::string hmacSha256(std::string_view data, std::string_view key) {
    std::string digest(kDigestSize, '\0');
    require(HMAC(EVP_sha256(), in(key), length(key), in(data), data.size(), out(digest), nullptr));
    return digest;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(out(bytes), length(bytes)) == 1);
    return bytes;
}

bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(in(a), in(b), a.size()) == 0;
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(out(text), in(bytes), length(bytes));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(out(bytes), in(text), length(text)) != length(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    // OpenSSL overlooks padding in the middle and spare bits at the end; a changed packet must not pass.
    if (toBase64(bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace Standins::Cipher
