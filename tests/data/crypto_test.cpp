#include "data/net/crypto.h"
#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

constexpr const char* kIv = "0123456789abcdef";

TEST(Crypto, OpensAKnownPacketOnlyWithItsToken) {
    const char* packet = "AAECAwQFBgcICQoLV2+4P1EXZAaUNPU6nGfKf7SOklUeQmaoSPAempU=";
    EXPECT_EQ(Crypto::Decrypt(packet, "t0ken", "salt", "pass", kIv), R"({"user_id":0})");
    EXPECT_EQ(Crypto::Decrypt(packet, "", "salt", "pass", kIv), "");
}

TEST(Crypto, BodiesAreUtf8AndKeysAscii) {
    EXPECT_EQ(
        Crypto::Decrypt(Crypto::Encrypt("通信", "aéぽ", "salt", "pass", kIv), "a??", "salt", "pass", kIv),
        "通信");
}

TEST(Crypto, DigestsAgreeWithAndWithoutTheLibrary) {
    const auto hex = [](const Engine::Digest& digest) {
        return fmt::format("{:02x}", fmt::join(digest, ""));
    };
    EXPECT_THAT(hex(Crypto::Sha256("abc")), AllOf(StartsWith("ba7816bf"), Crypto::Sha256Hex("abc")));
    EXPECT_EQ(hex(Crypto::HmacSha256("text", "salt")), Crypto::HmacSha256Hex("text", "salt"));
}

TEST(Crypto, TheSelfTestGetsItsSamplesBack) {
    std::vector<std::string> lines;
    Engine::Log::setSink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    Crypto::Test();
    Engine::Log::setSink({});
    EXPECT_THAT(lines, IsSupersetOf({StartsWith("AESde: The quick"), StartsWith("Dec  : The quick")}));
}

TEST(LibraryEntry, WhatIsMissingIsNamed) {
    for (const char* library : {"pomu", "nowhere"})
        EXPECT_THAT([&] { Engine::LibraryEntry<void()>(library, "no_entry")(); },
                    ThrowsMessage<Engine::MissingEntry>(HasSubstr("no_entry")));
}

} // namespace
