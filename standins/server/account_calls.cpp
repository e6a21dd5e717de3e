#include "standins/server/call.h"

#include "standins/crypto/cipher.h"
#include "standins/server/rules/homecoming.h"

#include <limits>

namespace Standins {
namespace {

constexpr std::size_t kLongestGuestId = 64;

Player newPlayer(const Call& call, const std::string& account) {
    Player player{.onPlatform = !account.starts_with(kGuestPrefix)};
    do
        player.id = call.dice.between<std::int64_t>(100'000'000'000, 999'999'999'999);
    while (call.store.findPlayer(player.id));
    Rules::welcome(call.turn(player));
    call.store.addPlayer(account, player);
    return player;
}

std::string guestAccount(const Call& call) {
    const std::string& id = call.text("uuid");
    require(!id.empty() && id.size() <= kLongestGuestId, Refusal::Malformed);
    return std::string(kGuestPrefix) + id;
}

std::string guestSignature(const Call& call) {
    return call.sign(Json{"guest", call.text("uuid"), call.text("ctime")}.dump());
}

Json guestSession(const Call& call, const std::string& account, const Player& player) {
    return {{"access_token", call.store.openSession({account, std::numeric_limits<Moment>::max()})},
            {"user_api_key", call.userApiKey(player)}};
}

Json signUpGuest(const Call& call) {
    const std::string account = guestAccount(call);
    const std::optional<Player> known = call.store.findPlayer(account);
    // A signup whose answer was lost is sent again; once the guest has played, the id alone opens nothing.
    require(!known || known->tutorialStep == 0, Refusal::GuestSignature);
    Json answer = guestSession(call, account, known ? *known : newPlayer(call, account));
    answer["auth_sign"] = guestSignature(call);
    return answer;
}

Json logInGuest(const Call& call) {
    const std::string account = guestAccount(call);
    const std::optional<Player> player = call.store.findPlayer(account);
    require(player && Cipher::sameSecret(call.text("auth_sign"), guestSignature(call)),
            Refusal::GuestSignature);
    return guestSession(call, account, *player);
}

std::string platformAccount(const Call& call) {
    const std::optional<std::string> account = call.accountOf(call.text("access_token"));
    require(account && !account->starts_with(kGuestPrefix), Refusal::AccessToken);
    return *account;
}

Json logInPlatform(const Call& call) {
    const std::string account = platformAccount(call);
    require(call.text("mid") == account, Refusal::AccessToken);
    const std::optional<Player> known = call.store.findPlayer(account);
    return {{"user_api_key", call.userApiKey(known ? *known : newPlayer(call, account))}};
}

Json takeOver(const Call& call) {
    const std::string account = platformAccount(call);
    const std::optional<std::string> guest = call.accountOf(call.text("guest_access_token"));
    require(guest && guest->starts_with(kGuestPrefix), Refusal::AccessToken);

    std::optional<Player> player = call.store.findPlayer(*guest);
    const bool hasDome = call.store.findPlayer(account).has_value();
    if (!player) {
        // The guest's dome has moved already: this is a retry after a lost answer.
        require(hasDome, Refusal::AccessToken);
        return Json::object();
    }
    require(!hasDome, Refusal::AccountTaken);
    player->onPlatform = true;
    call.store.savePlayer(*player);
    call.store.movePlayer(player->id, account);
    return Json::object();
}

} // namespace

std::optional<Json> answerAccountCall(const Call& call, std::string_view path) {
    if (path == "/account/create/guest/")
        return signUpGuest(call);
    if (path == "/account/login/guest/")
        return logInGuest(call);
    if (path == "/account/login/")
        return logInPlatform(call);
    if (path == "/account/takeover/")
        return takeOver(call);
    return std::nullopt;
}

} // namespace Standins
