/*
 * Reads checked values out of a request's JSON and derives the values that answers carry. The
 * field readers look a name up, pass the result through `require`, and use it only afterwards, so
 * they depend on `require` not returning when its condition is false.
 */
#include "standins/server/call.h"

#include "standins/crypto/cipher.h"

#include <fmt/format.h>

#include <utility>

namespace Standins {

int Call::integer(const char* name) const {
    const auto field = fields.find(name);
    require(field != fields.end() && field->is_number_integer(), Refusal::Malformed);
    // Each number is compared in the signedness it is stored with. Read as signed,
    // 18446744073709551615 would turn into -1 and pass as a valid int.
    const bool fits = field->is_number_unsigned() ? std::in_range<int>(field->get<std::uint64_t>())
                                                  : std::in_range<int>(field->get<std::int64_t>());
    require(fits, Refusal::Malformed);
    return *field;
}

const std::string& Call::text(const char* name) const {
    const auto field = fields.find(name);
    require(field != fields.end() && field->is_string(), Refusal::Malformed);
    return field->get_ref<const std::string&>();
}

std::string Call::sign(const std::string& message) const {
    return Cipher::toHex(Cipher::hmacSha256(message, signingKey));
}

std::optional<std::string> Call::accountOf(const std::string& token) const {
    const std::optional<Store::Session> session = store.findSession(token);
    // A session ends at `expiresAt` itself, so a token looked up at exactly that moment already
    // gives nothing.
    if (!session || session->expiresAt <= now)
        return std::nullopt;
    return session->account;
}

std::string Call::iconAddress(int id) const {
    return fmt::format("{}/icons/{}.png", address, id);
}

std::string Call::userApiKey(const Player& player) const {
    // Nothing is stored for the key: the same player id and signing key give the same text again.
    return sign(fmt::format("support {}", player.id));
}

} // namespace Standins
