#include "device/vault.h"

#include "device/base64.h"
#include "engine/core/application.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

// A sealed text is Base64(nonce || AES-256-GCM(secret) || tag).
namespace Device::Vault {
namespace {

using Engine::Bytes;

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The vault's cipher failed");
}

Engine::Path keyFile() {
    return Engine::Application::dataFolder() / "vault.key";
}

std::optional<Bytes> storedKey() {
    if (!std::filesystem::exists(keyFile()))
        return std::nullopt;
    Bytes key = Engine::Files::read(keyFile());
    return key.size() == kKeySize ? std::optional(std::move(key)) : std::nullopt;
}

Bytes randomBytes(int count) {
    Bytes bytes(count);
    require(RAND_bytes(bytes.data(), count) == 1);
    return bytes;
}

enum Direction { Open = 0, Seal = 1 };

/// Turns the middle of `packet` in place, and writes or checks the tag at its end.
bool transform(const Bytes& key, std::string& packet, Direction direction) {
    auto* nonce = reinterpret_cast<unsigned char*>(packet.data());
    unsigned char* body = nonce + kNonceSize;
    unsigned char* tag = nonce + packet.size() - kTagSize;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int written = 0;
    return cipher &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce, direction) == 1 &&
           EVP_CipherUpdate(cipher.get(), body, &written, body, static_cast<int>(tag - body)) == 1 &&
           (direction == Seal ||
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), tag, &written) == 1 &&
           (direction == Open || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

} // namespace

std::string seal(std::string_view secret) {
    std::optional<Bytes> key = storedKey();
    if (!key) {
        key = randomBytes(kKeySize);
        Engine::Files::replace(keyFile(), *key);
    }
    std::string packet(Engine::asText(randomBytes(kNonceSize)));
    packet.append(secret).append(kTagSize, '\0');
    require(transform(*key, packet, Seal));
    return toBase64(packet);
}

std::optional<std::string> open(std::string_view sealed) {
    std::optional<std::string> packet = fromBase64(sealed);
    const std::optional<Bytes> key = storedKey();
    if (!key || !packet || packet->size() < kNonceSize + kTagSize || !transform(*key, *packet, Open))
        return std::nullopt;
    return packet->substr(kNonceSize, packet->size() - kNonceSize - kTagSize);
}

} // namespace Device::Vault
