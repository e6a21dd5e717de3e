/*
 * Answers the platform's HTTP calls for login, profile, friends and messages, and takes photo
 * uploads for the timeline. Login opens a session, and the other platform paths need its token
 * before a handler is picked. Refusals and malformed fields thrown on the way become error replies
 * in answerPlatform. Uploads take a separate way, with the user's token, the application id and a
 * description in headers and the picture as the body.
 */
#include "standins/server/call.h"

#include "standins/crypto/cipher.h"
#include "standins/server/rules/friends.h"

namespace Standins {
namespace {

constexpr std::string_view kAppId = "NLTZHT";
constexpr Moment kAuthorisationSeconds = 90 * 24 * 60 * 60;

/// In the login kit's numbering.
enum class PlatformError { BadRequest = 2, Expired = 21, NoSuchToken = 22, UnknownApplication = 46 };

Response reply(const Json& body, int status = 200) {
    return {status, body.dump(), "application/json"};
}

// The enumerator is written to JSON as its number, so UnknownApplication goes out as {"error":46}.
Response failure(int status, PlatformError error) {
    return reply({{"error", error}}, status);
}

Json ownProfile(const Call& call, const std::string& account) {
    return {{"id", account},
            {"name", call.master.social.profileName},
            {"picture", call.iconAddress(call.master.start.visitor)},
            {"playing", true}};
}

/// A device's secret id stands for the person signed in to the platform on it.
Response logIn(const Call& call) {
    if (call.text("app_id") != kAppId)
        return failure(403, PlatformError::UnknownApplication);
    const std::string account = "u" + call.sign("device " + call.text("device_id")).substr(0, 32);
    return reply({{"access_token", call.store.openSession({account, call.now + kAuthorisationSeconds})},
                  {"profile", ownProfile(call, account)}});
}

Response listFriends(const Call& call) {
    Json friends = Json::array();
    for (int index = 0; index < std::ssize(call.master.friends); ++index) {
        const Rules::FriendProfile who = Rules::friendProfile(call.master, index);
        friends.push_back({{"id", who.id},
                           {"name", who.name},
                           {"picture", call.iconAddress(who.portrait)},
                           {"playing", who.playing}});
    }
    return reply({{"friends", friends}});
}

Response sendMessage(const Call& call) {
    // Looking up a friend takes a turn, and a turn needs a player, so this one exists only for the
    // check and is not saved.
    Player sender{.onPlatform = true};
    const Json content{{"template_id", call.text("template_id")},
                       {"main_text", call.fields.at("main_text").get<std::map<std::string, std::string>>()}};
    for (const std::string& recipient : call.fields.at("to").get<std::vector<std::string>>()) {
        // The index is dropped: the call is here to refuse a bad recipient before a post is stored
        // for them.
        Rules::friendIndex(call.turn(sender), recipient);
        call.store.addPost({recipient, content.dump()});
    }
    return reply(Json::object());
}

Response route(const Call& call, std::string_view path) {
    // Login must come before the token check, because it is the call that hands the token out.
    if (path == "/platform/login")
        return logIn(call);

    const std::optional<Store::Session> session = call.store.findSession(call.text("access_token"));
    // A guest's session is answered just like an unknown token.
    if (!session || session->account.starts_with(kGuestPrefix))
        return failure(401, PlatformError::NoSuchToken);
    // The last second is exclusive: a session opened at 1000 expires at 7777000 and is refused
    // from that very second.
    if (session->expiresAt <= call.now)
        return failure(401, PlatformError::Expired);

    if (path == "/platform/profile")
        return reply({{"profile", ownProfile(call, session->account)}});
    if (path == "/platform/friends")
        return listFriends(call);
    if (path == "/platform/message")
        return sendMessage(call);
    return {404};
}

} // namespace

Response answerPlatform(const Call& call, const Request& request) {
    // The handlers outside the transaction see the exception only after it has left the
    // transaction's callback.
    try {
        return call.store.transaction([&] { return route(call, request.path); });
    } catch (Refusal) {
        return failure(400, PlatformError::BadRequest);
    } catch (const Json::exception&) {
        return failure(400, PlatformError::BadRequest);
    }
}

Response answerUpload(const Call& call, const Request& request) {
    const std::optional<std::string> account = call.accountOf(request.header("x-veskgame-usertoken"));
    const std::optional<Player> player = account ? call.store.findPlayer(*account) : std::nullopt;
    if (!player || !player->onPlatform || request.header("x-veskgame-appid") != kAppId)
        return {401};

    const std::string described = Cipher::fromBase64(request.header("x-obs-params")).value_or("");
    // With exceptions off, bad JSON gives a discarded value for which contains is false, so it
    // ends in the 400 below.
    const Json parameters = Json::parse(described, nullptr, false);
    if (!parameters.contains("type") || parameters["type"] != "image" || request.body.empty())
        return {400};

    // The photo is stored under the player's id, and postToTimeline later looks it up by that id
    // and this object id.
    const std::string objectId =
        call.store.transaction([&] { return call.store.addPhoto(player->id, request.body); });
    return {.status = 201, .headers = {{"x-obs-oid", objectId}}};
}

} // namespace Standins
