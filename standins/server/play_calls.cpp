/*
 * Answers the game's own calls, each a path with a small handler. answerPlayCall finds the handler
 * in a table, turns the access token into a player, brings the day up to date and runs the handler
 * on that player. A handler lets Rules check and change the player first and then has Records
 * describe the result, so the answer shows the new state. Handlers do not save the player:
 * answerPlayCall does so once, after the handler has returned, and a refusal thrown earlier skips
 * that step.
 */
#include "standins/server/records.h"
#include "standins/server/rules/book.h"
#include "standins/server/rules/dome.h"
#include "standins/server/rules/friends.h"
#include "standins/server/rules/rewards.h"

namespace Standins {
namespace {

// The balances are read in here, after the caller has built its answer, so a purchase must already
// have been applied to the player. Members named "gold" or "gem" in the answer are overwritten.
Json withBalances(const Player& player, Json answer) {
    answer["gold"] = Records::candy(player);
    answer["gem"] = Records::jewels(player);
    return answer;
}

// The client gets a flag and not a count: five presents still give 1.
int presentsWaiting(const Player& player) {
    return player.presents.empty() ? 0 : 1;
}

int namedFriend(const Call& call, Turn turn) {
    return Rules::friendIndex(turn, call.text("friend_id"));
}

Json boot(const Call& call, Turn turn) {
    // Coming home has to run first, because it can change what the rest of the answer reports. The
    // grade-ups it returns are passed on to the dome record, which other calls build without any.
    const Rules::Homecoming news = Rules::comeHome(turn);
    // A reference, so the fields below are read from the player as comeHome left it.
    const Player& player = turn.player;
    return withBalances(
        player,
        {{"user_id", player.id},
         {"bonus", {{"plus_gold", news.bonusCandy}, {"plus_level", news.bonusLevel}}},
         {"tutorial",
          {{"is_tutorial", player.tutorialStep < kTutorialFinished}, {"tutorial_num", player.tutorialStep}}},
         {"limit_count", Records::videosLeft(player)},
         {"dome", Records::dome(player.dome, turn.master, news.gradeUps)},
         {"food_log", Records::foodLog(call, player)},
         {"asset", {{"prop", Records::goods(turn)}, {"food", Records::ownFood(turn)}}},
         {"book", Records::book(turn)},
         {"gold_lineups", Records::candyLineup(turn.master)},
         {"gacha_lineups", Records::lotteryLineup(turn.master)},
         {"dome_lineups", Records::domeLineup(turn)},
         {"present_box", Records::presents(player)},
         {"new_present_box", presentsWaiting(player)}});
}

Json heartbeat(const Call& call, Turn turn) {
    return {{"user_api_key", call.userApiKey(turn.player)}};
}

Json tutorial(const Call& call, Turn turn) {
    Rules::reachTutorialStep(turn.player, call.integer("tutorial_num"));
    return Json::object();
}

Json fillBowl(const Call&, Turn turn) {
    // The food is drawn from the master list by the turn's dice; the client has no say in it.
    Rules::fillBowl(turn, turn.dice.oneOf(turn.master.foods), turn.now);
    return Records::ownFood(turn);
}

Json placeGoods(const Call& call, Turn turn) {
    Rules::placeGoods(turn, call.integer("asset_id"), call.integer("pos_id"));
    return {{"dome", Records::dome(turn.player.dome, turn.master)}};
}

Json moveToDome(const Call& call, Turn turn) {
    Rules::moveToDome(turn, call.integer("asset_id"));
    return Json::object();
}

Json rename(const Call& call, Turn turn) {
    Rules::rename(turn, call.integer("chara_id"), call.text("chara_name"));
    return {{"book", Records::book(turn)}};
}

Json toggleFavourite(const Call& call, Turn turn) {
    Rules::toggleFavourite(turn.player, call.integer("chara_id"));
    return {{"book", Records::book(turn)}};
}

Json buyCandy(const Call& call, Turn turn) {
    Rules::buyCandy(turn, call.integer("lineup_id"));
    return withBalances(turn.player, {{"gold_lineups", Records::candyLineup(turn.master)}});
}

Json lotteryLineup(const Call&, Turn turn) {
    return withBalances(turn.player, {{"gacha_lineups", Records::lotteryLineup(turn.master)}});
}

Json buyDraw(const Call& call, Turn turn) {
    // The draw is made before withBalances runs, so the balances sent are those after paying.
    const Rules::Prize prize = Rules::buyDraw(turn, call.integer("lineup_id"));
    return withBalances(turn.player, {{"gacha_result", Records::prize(prize, turn.master)}});
}

Json buyDome(const Call& call, Turn turn) {
    Rules::buyDome(turn, call.integer("lineup_id"));
    return withBalances(turn.player, {{"dome_lineups", Records::domeLineup(turn)}});
}

// One video takes two calls. Status 0 begins it and puts a new token on the player; any other
// status finishes it with the token that the client sends back, and only then does the answer
// carry a prize.
Json rewardVideo(const Call& call, Turn turn) {
    const int type = call.integer("reward_type");
    Json answer;
    if (call.integer("status") == 0)
        Rules::beginVideo(turn.player, type, newToken());
    else
        answer["gacha_result"] =
            Records::prize(Rules::finishVideo(turn, type, call.text("token_id")), turn.master);
    // Read after the rules have run, so this is the ticket as it now stands: the new token after a
    // beginning, or whatever finishVideo left.
    answer["token_id"] = turn.player.video.token;
    answer["limit_count"] = Records::videosLeft(turn.player);
    return withBalances(turn.player, answer);
}

Json presents(const Call&, Turn turn) {
    return withBalances(turn.player, Records::presents(turn.player));
}

// The answer is the whole box as it stands after collecting, built by the same handler that lists
// it.
Json collectPresent(const Call& call, Turn turn) {
    Rules::collectPresent(turn.player, call.integer("id"));
    return presents(call, turn);
}

Json collectAllPresents(const Call& call, Turn turn) {
    Rules::collectAllPresents(turn.player);
    return presents(call, turn);
}

Json friends(const Call& call, Turn turn) {
    return {{"friend", Records::friends(call, turn.player, call.integer("page_num"))},
            {"reward", {{"asset_count", turn.master.social.inviteCandy}}}};
}

Json visitFriend(const Call& call, Turn turn) {
    const int index = namedFriend(call, turn);
    const Dome dome = Rules::friendDome(turn, index);
    return {{"friend_dome", Records::dome(dome, turn.master)},
            {"friend_asset", {{"food", Records::friendFood(turn, index)}}}};
}

Json feedFriend(const Call& call, Turn turn) {
    const int index = namedFriend(call, turn);
    Rules::feedFriend(turn, index);
    // The bowl is described again after the feeding, so the amount and the flag for filling it are
    // up to date.
    return Records::friendFood(turn, index);
}

Json beginInvitation(const Call& call, Turn turn) {
    Rules::beginInvitation(turn, namedFriend(call, turn));
    return Json::object();
}

Json finishInvitation(const Call& call, Turn turn) {
    Rules::finishInvitation(turn, namedFriend(call, turn));
    // This list replaces the client's, however many pages it had read.
    return withBalances(turn.player, {{"friend", Records::friends(call, turn.player, std::nullopt)}});
}

Json postToTimeline(const Call& call, Turn turn) {
    constexpr int kPhotoPost = 1;
    // This must stay a reference: the limit_count below is read through it after rewardPost may
    // have lowered the allowance.
    const Player& player = turn.player;
    // The reward comes before the checks below. If one of them refuses, the exception passes
    // savePlayer by in answerPlayCall, so the reward is not kept.
    const bool rewarded = Rules::rewardPost(turn);
    Json content;
    if (call.integer("timeline_type") == kPhotoPost) {
        // A photo must have been uploaded by this same player; another player's object id is
        // refused.
        require(call.store.hasPhoto(player.id, call.text("oid")), Refusal::NoSuchPhoto);
        content["oid"] = call.text("oid");
    } else {
        require(player.goods.contains(call.integer("prop_id")), Refusal::GoodsNotOwned);
        content["prop_id"] = call.integer("prop_id");
    }
    // The post is filed under the word "timeline" where a platform message has its recipient's id.
    call.store.addPost({"timeline", content.dump()});
    return {{"timeline", {{"limit_count", player.allowance.postRewards}, {"reward_count", rewarded ? 1 : 0}}},
            {"new_present_box", presentsWaiting(player)}};
}

// Paths are compared whole, with their closing slash. The handlers share one signature so that
// they fit the table, which is why some take a call that they do not use.
constexpr std::pair<std::string_view, Json (*)(const Call&, Turn)> kEndpoints[] = {
    {"/boot/", boot},
    {"/heartbeat/", heartbeat},
    {"/tutorial/", tutorial},
    {"/food/initialize/", fillBowl},
    {"/prop/set/", placeGoods},
    {"/dome/update/", moveToDome},
    {"/chara/name/", rename},
    {"/chara/favorite/", toggleFavourite},
    {"/shop/buy/", buyCandy},
    {"/shop/gacha/", lotteryLineup},
    {"/shop/buy/gacha/", buyDraw},
    {"/shop/buy/dome/", buyDome},
    {"/admob/", rewardVideo},
    {"/present/", presents},
    {"/present/get/", collectPresent},
    {"/present/get/all/", collectAllPresents},
    {"/friend/", friends},
    {"/friend/dome/", visitFriend},
    {"/food/friend/", feedFriend},
    {"/friend/invite/", beginInvitation},
    {"/friend/invite/done/", finishInvitation},
    {"/vesk/timeline/", postToTimeline},
    {"/sample/", heartbeat},
};

} // namespace

std::optional<Json> answerPlayCall(const Call& call, std::string_view path) {
    const auto endpoint = std::ranges::find(kEndpoints, path, [](const auto& entry) { return entry.first; });
    // An unknown path gives nullopt before the token is looked at, so the caller can tell it from
    // a refusal.
    if (endpoint == std::end(kEndpoints))
        return std::nullopt;

    // Checked separately so that a call with no token gets the same refusal as one with an unknown
    // token.
    require(call.fields.contains("access_token"), Refusal::AccessToken);
    const std::optional<std::string> account = call.accountOf(call.text("access_token"));
    std::optional<Player> player = account ? call.store.findPlayer(*account) : std::nullopt;
    require(player.has_value(), Refusal::AccessToken);

    // The copy is taken before beginDay, so a change of day alone is enough to have the player
    // saved.
    const Player before = *player;
    Rules::beginDay(call.turn(*player));
    Json answer = endpoint->second(call, call.turn(*player));
    // A call that leaves the player equal to the copy writes nothing, such as a heartbeat on a day
    // that has already begun.
    if (*player != before)
        call.store.savePlayer(*player);
    return answer;
}

} // namespace Standins
