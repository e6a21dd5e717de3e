/*
 * Checks the crypto library through its C entries: known packets open, altered ones do not,
 * digests match published values and fresh packets come back unchanged. callEntry turns texts into
 * pointer and length pairs and the library's buffer into a string, with std::nullopt standing for
 * failure.
 */
#include "standins/crypto/entries.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kWithoutToken = "AAECAwQFBgcICQoLfmvlgCs5/VJoliICZj34VjUPkgXPUMxho+ZJ8/Q=";
constexpr std::string_view kWithToken = "AAECAwQFBgcICQoLV2+4P1EXZAaUNPU6nGfKf7SOklUeQmaoSPAempU=";

/// Calls an entry of the shared library with each text as an address and a length.
template <typename Entry, typename... Texts>
std::optional<std::string> callEntry(Entry entry, Texts... texts) {
    const auto buffer = [](std::string_view text) { return std::tuple(text.data(), int32_t(text.size())); };
    char* result = nullptr;
    // The pairs are flattened into one argument list, so sha256_hex with abc gets the pointer, 3
    // and the address of result.
    const int32_t length = std::apply(entry, std::tuple_cat(buffer(texts)..., std::tuple(&result)));
    // A null result is the failure; an empty text succeeds with a buffer and length 0, which the
    // round trip of the empty plain text relies on.
    if (!result)
        return std::nullopt;
    std::string copy(result, length);
    free_memory(&result);
    return copy;
}

std::optional<std::string> decrypt(std::string_view packet, std::string_view token) {
    return callEntry(packet_decrypt, packet, token, "salt", "pass", "0123456789abcdef");
}

TEST(PacketLibrary, OpensTheKnownPackets) {
    EXPECT_EQ(decrypt(kWithoutToken, ""), R"({"user_id":0})");
    EXPECT_EQ(decrypt(kWithToken, "t0ken"), R"({"user_id":0})");
}

TEST(PacketLibrary, OpensNothingElse) {
    EXPECT_FALSE(decrypt(kWithToken, ""));
    EXPECT_FALSE(decrypt(kWithToken, "token"));
    for (const char* packet : {"", "====", "AAECAw==", "not Base64 at all!!!"})
        EXPECT_FALSE(decrypt(packet, "")) << packet;
    // Flips one bit at a time in the Base64 text: bit 10 is mask 4 in character 1, and 56
    // characters make 448 changes.
    for (std::size_t bit = 0; bit < kWithToken.size() * 8; ++bit) {
        std::string changed(kWithToken);
        changed[bit / 8] = static_cast<char>(changed[bit / 8] ^ (1 << bit % 8));
        EXPECT_FALSE(decrypt(changed, "t0ken")) << bit;
    }
    char* result = nullptr;
    EXPECT_EQ(sha256_hex("abc", -1, &result), 0);
    EXPECT_EQ(result, nullptr);
}

TEST(PacketLibrary, GivesStandardDigests) {
    EXPECT_EQ(callEntry(sha256_hex, "abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(callEntry(hmac_sha256_hex, "what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(PacketLibraryThreads, EveryPacketIsFreshAndComesBack) {
    std::vector<std::jthread> threads;
    for (const std::string plain : {"", "a", "ab", "ぽむ"})
        threads.emplace_back([plain] {
            std::set<std::string> packets;
            for (int round = 0; round < 50; ++round) {
                const std::string packet =
                    *callEntry(packet_encrypt, plain, "t", "salt", "pass", "0123456789abcdef");
                // The inputs are the same in all 50 rounds, so insertion fails as soon as the
                // entry adds nothing fresh to a packet.
                EXPECT_TRUE(packets.insert(packet).second);
                EXPECT_EQ(decrypt(packet, "t"), plain);
            }
            const std::string text = *callEntry(aes_encrypt_base64, plain, "pass", "iv");
            EXPECT_EQ(callEntry(aes_decrypt_base64, text, "pass", "iv"), plain);
        });
}

} // namespace
