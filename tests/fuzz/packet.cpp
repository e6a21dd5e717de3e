/*
 * Seals each input and opens it again, then tries to open the input itself, with the same token,
 * salt, password and vector throughout. Only the one genuine packet may open.
 */
#include "standins/crypto/entries.h"
#include "tests/fuzz/target.h"

namespace Fuzz {
namespace {

// Sealing and opening share one signature, so either entry can be passed. No result becomes
// nullopt.
std::optional<std::string> through(decltype(&packet_encrypt) entry, std::string_view input) {
    char* result = nullptr;
    const int length = entry(input.data(), static_cast<int>(input.size()), "t0ken", 5, "salt", 4, "pass", 4,
                             "0123456789abcdef", 16, &result);
    // The bytes must be copied before free_memory() releases the library's buffer.
    const auto output = result ? std::optional(std::string(result, length)) : std::nullopt;
    free_memory(&result);
    return output;
}

/// The input is a packet for libpomu to open.
class Packet : public Target {
    // Both the only seed and the yardstick for accepts().
    static constexpr std::string_view kGenuine = "AAECAwQFBgcICQoLV2+4P1EXZAaUNPU6nGfKf7SOklUeQmaoSPAempU=";

    std::vector<std::string> seeds() override { return {std::string(kGenuine)}; }

    bool accepts(std::string_view input) override {
        // A failure to seal throws from value() and so is a finding.
        const std::string sealed = through(packet_encrypt, input).value();
        require(through(packet_decrypt, sealed) == input, "what is sealed opens to the same bytes");
        const bool opens = through(packet_decrypt, input).has_value();
        require(opens == (input == kGenuine), "no packet opens but the genuine one");
        return opens;
    }

    std::string mutate(std::string input, Mutator& mutator) override { return mutator.bytes(input); }
};

} // namespace

TargetPtr packetTarget() {
    return std::make_unique<Packet>();
}

} // namespace Fuzz
