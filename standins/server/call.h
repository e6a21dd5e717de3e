#pragma once

#include "standins/server/rules/turn.h"
#include "standins/server/store.h"

#include <nlohmann/json.hpp>

namespace Standins {

using Json = nlohmann::json;

/// One request to the game server or the platform.
struct Call {
    Store& store;
    const Master& master;
    Dice& dice;
    Moment now;
    /// The server's own, for the addresses in answers.
    const std::string& address;
    /// Known to nobody else.
    const std::string& signingKey;
    /// The request's JSON body.
    Json fields;

    // These refuse the call when the field is missing or of another type.
    int integer(const char* name) const;
    const std::string& text(const char* name) const;

    /// Hexadecimal text that only this server can make from `message`.
    std::string sign(const std::string& message) const;
    /// The account that the token was given to, unless it has expired.
    std::optional<std::string> accountOf(const std::string& token) const;
    std::string iconAddress(int id) const;
    std::string userApiKey(const Player& player) const;
    Turn turn(Player& player) const { return {player, master, now, dice}; }
};

// Each of these returns an answer's members, throws a `Refusal`, or gives none for a path not its own.

/// Signing up and signing in.
std::optional<Json> answerAccountCall(const Call& call, std::string_view path);
/// Everything that a player does once signed in.
std::optional<Json> answerPlayCall(const Call& call, std::string_view path);

/// The routes that the login kit uses.
Response answerPlatform(const Call& call, const Request& request);
/// The platform's object storage.
Response answerUpload(const Call& call, const Request& request);

constexpr std::string_view kGuestPrefix = "guest:";

} // namespace Standins
