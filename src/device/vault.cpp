/*
 * Encrypts short secrets with AES-256-GCM under a key that the keyring supplies. `seal` lays out
 * nonce, secret and room for the tag in one string, which `transform` encrypts in place; `open`
 * undoes the Base64, runs the same function the other way and cuts out the middle. Only `seal` may
 * create the key.
 */
#include "device/vault.h"

#include "device/base64.h"
#include "engine/core/application.h"
#include "keyring/keyring.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

// A sealed text is Base64(nonce || AES-256-GCM(secret) || tag).
namespace Device::Vault {
namespace {

using Engine::Bytes;

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

// For steps whose failure must stop sealing, so that no half-made packet is ever returned.
void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The vault's cipher failed");
}

Engine::Path keyFile() {
    return Engine::Application::dataFolder() / "vault.key";
}

/// None when nothing was sealed yet and `make` is false. Throws `Keyring::OutOfReach`.
std::optional<std::string> storedKey(bool make) {
    return Keyring::key(keyFile(), "Pomu's sign-in key", make);
}

Bytes randomBytes(int count) {
    Bytes bytes(count);
    require(RAND_bytes(bytes.data(), count) == 1);
    return bytes;
}

// The values are those of the cipher's own direction argument, 0 to decrypt and 1 to encrypt.
enum Direction { Open = 0, Seal = 1 };

/// Turns the middle of `packet` in place, and writes or checks the tag at its end.
bool transform(const std::string& key, std::string& packet, Direction direction) {
    // The packet must hold at least 28 bytes, or the tag would start before the body. A secret of
    // 5 bytes makes 33: nonce at 0, body at 12, tag at 17. The key must hold 32 bytes.
    auto* nonce = reinterpret_cast<unsigned char*>(packet.data());
    unsigned char* body = nonce + kNonceSize;
    unsigned char* tag = nonce + packet.size() - kTagSize;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int written = 0;
    // The order is fixed by GCM: when opening, the expected tag is set before the final step,
    // which compares it; when sealing, the tag exists only after that step.
    return cipher &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr,
                             reinterpret_cast<const unsigned char*>(key.data()), nonce, direction) == 1 &&
           EVP_CipherUpdate(cipher.get(), body, &written, body, static_cast<int>(tag - body)) == 1 &&
           (direction == Seal ||
            EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), tag, &written) == 1 &&
           (direction == Open || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

} // namespace

std::string seal(std::string_view secret) {
    const std::string key = storedKey(true).value();
    // A new nonce for every call, since GCM loses its protection if one is used twice with the
    // same key. The same secret therefore seals to different texts.
    std::string packet(Engine::asText(randomBytes(kNonceSize)));
    packet.append(secret).append(kTagSize, '\0');
    require(transform(key, packet, Seal));
    return toBase64(packet);
}

std::optional<std::string> open(std::string_view sealed) {
    std::optional<std::string> packet = fromBase64(sealed);
    std::optional<std::string> key;
    try {
        key = storedKey(false);
    } catch (const Keyring::OutOfReach&) {
    }
    // The size test must come before `transform`. If the tag does not match, the packet already
    // holds decrypted bytes, and they are dropped here.
    if (!key || !packet || packet->size() < kNonceSize + kTagSize || !transform(*key, *packet, Open))
        return std::nullopt;
    return packet->substr(kNonceSize, packet->size() - kNonceSize - kTagSize);
}

bool outOfReach() {
    try {
        // Only the exception matters: a key that was never made counts as within reach.
        storedKey(false);
        return false;
    } catch (const Keyring::OutOfReach&) {
        return true;
    }
}

} // namespace Device::Vault
