#include "standins/files.h"
#include "standins/server/deadlines.h"
#include "standins/server/rules/refusal.h"
#include "tests/standins/game_client.h"
#include "tests/standins/slow_client.h"

#include <gmock/gmock.h>

#include <deque>
#include <regex>

namespace Standins {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr int kPomi = 100010001;
constexpr int kTrampoline = 300040001;
constexpr int kSwing = 300010001;

Refusal refusalIn(const Json& answer) {
    return answer.at("status_code");
}

TEST_F(ServerTest, RefusalsHaveAMessageAndChangeNothing) {
    client.logInOnPlatform();
    client.call("/tutorial/", {{"tutorial_num", kTutorialPlaced}});
    client.call("/boot/");
    client.call("/food/friend/", {{"friend_id", "friend00"}});
    const Json video = client.call("/admob/", {{"status", 0}, {"reward_type", 1}})["token_id"];
    server.editPlayer([](Player& player) {
        player.freeCandy = 99;
        player.allowance.treasureVideos = 0;
    });
    const Player before = server.player();

    const std::tuple<const char*, Json, Refusal> cases[] = {
        {"/boot/", {{"access_token", "forged"}}, Refusal::AccessToken},
        {"/account/login/", {{"mid", "someone else"}}, Refusal::AccessToken},
        {"/shop/buy/gacha/", {{"lineup_id", 1}}, Refusal::TooLittleCandy},
        {"/shop/buy/gacha/", {{"lineup_id", 2}}, Refusal::NotOnSale},
        {"/shop/buy/gacha/", {{"lineup_id", "1"}}, Refusal::Malformed},
        {"/shop/buy/gacha/", {{"lineup_id", (1LL << 32) + 1}}, Refusal::Malformed},
        {"/shop/buy/", {{"lineup_id", 11}}, Refusal::TooFewJewels},
        {"/shop/buy/dome/", {{"lineup_id", 21}}, Refusal::DomeOwned},
        {"/shop/buy/dome/", {{"lineup_id", 22}}, Refusal::TooLittleCandy},
        {"/dome/update/", {{"asset_id", 200020001}}, Refusal::DomeNotOwned},
        {"/prop/set/", {{"asset_id", kSwing}, {"pos_id", 0}}, Refusal::GoodsNotOwned},
        {"/prop/set/", {{"asset_id", kTrampoline}, {"pos_id", 8}}, Refusal::NoSuchPosition},
        {"/prop/set/", {{"asset_id", kTrampoline}, {"pos_id", -2}}, Refusal::NoSuchPosition},
        {"/chara/favorite/", {{"chara_id", 100020001}}, Refusal::CreatureNotMet},
        {"/chara/name/", {{"chara_id", kPomi}, {"chara_name", "Eleven long"}}, Refusal::BadName},
        {"/present/get/", {{"id", 99}}, Refusal::NoSuchPresent},
        {"/admob/", {{"status", 0}, {"reward_type", 2}}, Refusal::NoVideosLeft},
        {"/admob/", {{"status", 1}, {"reward_type", 1}, {"token_id", "forged"}}, Refusal::VideoToken},
        {"/admob/", {{"status", 1}, {"reward_type", 2}, {"token_id", video}}, Refusal::VideoToken},
        {"/friend/dome/", {{"friend_id", "nobody"}}, Refusal::NoSuchFriend},
        {"/food/friend/", {{"friend_id", "friend00"}}, Refusal::BowlFull},
        {"/friend/invite/", {{"friend_id", "friend00"}}, Refusal::NotInvitable},
        {"/friend/invite/done/", {{"friend_id", "friend07"}}, Refusal::NotInvitable},
        // This one is refused only after its reward has been booked.
        {"/vesk/timeline/", {{"timeline_type", 1}, {"oid", "forged"}}, Refusal::NoSuchPhoto},
    };
    for (const auto& [path, fields, refusal] : cases) {
        EXPECT_EQ(refusalIn(client.call(path, fields)), refusal) << path << fields;
        EXPECT_EQ(server.player(), before) << path << fields;
    }

    const std::string messages = *readFile(builtFolder() / "server/master/message.json");
    for (const auto& [first, last] : {std::pair(Refusal::CallToken, Refusal::AccountTaken),
                                      std::pair(Refusal::AccessToken, Refusal::GuestSignature)})
        for (int code = int(first); code <= int(last); ++code)
            EXPECT_THAT(messages, HasSubstr(std::to_string(code)));
}

TEST_F(ServerTest, CallTokensAndVideoTokensAreGoodOnce) {
    client.signUpGuest();
    const std::string draw = Json{{"access_token", client.accessToken}, {"lineup_id", 1}}.dump();
    const std::string token = client.callToken();
    EXPECT_EQ(client.leg("/shop/buy/gacha/", token, draw)["gold"]["gold2"], 200);
    for (const std::string& bad : {token, std::string("forged"), std::string()})
        EXPECT_EQ(refusalIn(client.leg("/shop/buy/gacha/", bad, draw)), Refusal::CallToken);
    EXPECT_EQ(client.http.Post("/api/shop/buy/gacha/", draw, "application/json")->status, 401);
    for (const std::string& body : {std::string("{"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_EQ(refusalIn(client.leg("/boot/", client.callToken(), body)), Refusal::Malformed);

    Json video{{"status", 0}, {"reward_type", 1}};
    video["token_id"] = client.call("/admob/", video)["token_id"];
    video["status"] = 1;
    EXPECT_EQ(client.call("/admob/", video)["limit_count"]["candy"], 2);
    EXPECT_EQ(refusalIn(client.call("/admob/", video)), Refusal::VideoToken);
    EXPECT_EQ(server.player().freeCandy, 250);
}

TEST_F(ServerTest, AGuestComesBackOnlyWithItsSignature) {
    client.signUpGuest();
    Json guest{{"uuid", "g1"}, {"ctime", "1"}, {"auth_sign", client.signUpGuest()["auth_sign"]}};
    EXPECT_EQ(server.playerIds().size(), 1u) << "a repeated signup is the same guest";
    client.call("/tutorial/", {{"tutorial_num", 1}});

    EXPECT_EQ(refusalIn(client.call("/account/create/guest/", guest)), Refusal::GuestSignature);
    for (const char* field : {"uuid", "ctime", "auth_sign"}) {
        Json forged = guest;
        forged[field] = "2";
        EXPECT_EQ(refusalIn(client.call("/account/login/guest/", forged)), Refusal::GuestSignature) << field;
    }
    const std::string fresh = client.call("/account/login/guest/", guest)["access_token"];
    EXPECT_EQ(refusalIn(client.call("/boot/")), Refusal::AccessToken);
    EXPECT_EQ(client.call("/boot/", {{"access_token", fresh}})["tutorial"]["tutorial_num"], 1);
}

TEST_F(ServerTest, ATakeoverMovesTheDomeButNeverReplacesOne) {
    client.logInOnPlatform();
    const std::string taken = client.accessToken;
    client.signUpGuest();
    const Json id = client.call("/boot/")["user_id"];
    Json fields{{"access_token", taken}, {"guest_access_token", client.accessToken}};
    EXPECT_EQ(refusalIn(client.call("/account/takeover/", fields)), Refusal::AccountTaken);

    fields["access_token"] = client.authorise("tablet")["access_token"];
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(client.call("/account/takeover/", fields)["status_code"], 0);
    EXPECT_EQ(refusalIn(client.call("/boot/")), Refusal::AccessToken);
    EXPECT_EQ(client.call("/boot/", fields)["user_id"], id);
    EXPECT_TRUE(server.player(id).onPlatform);
}

TEST_F(ServerTest, FriendsComeInThreePagesAndDiffer) {
    client.logInOnPlatform();
    std::set<Json> ids, domes, foods, favourites;
    for (int page = 0; page < 3; ++page) {
        const Json list = client.call("/friend/", {{"page_num", page}})["friend"];
        EXPECT_EQ(list["load_enable"], page < 2 ? 1 : 0);
        for (std::size_t row = 0; row < list["mids"].size(); ++row) {
            EXPECT_TRUE(ids.insert(list["mids"][row]).second);
            if (list["player_flags"][row] == 0)
                continue;
            const Json visit = client.call("/friend/dome/", {{"friend_id", list["mids"][row]}});
            domes.insert(visit["friend_dome"]["dome_id"]);
            foods.insert(visit["friend_asset"]["food"]["asset_id"]);
            favourites.insert(list["favorite"][row]);
        }
    }
    EXPECT_EQ(domes.size(), 3u);
    EXPECT_GT(foods.size(), 2u);
    EXPECT_GT(favourites.size(), 6u);

    const Json invitee{{"friend_id", "friend07"}};
    client.call("/friend/invite/", invitee);
    const Json done = client.call("/friend/invite/done/", invitee);
    EXPECT_EQ(done["gold"]["gold2"], 330);
    EXPECT_EQ(done["friend"]["mids"].size(), ids.size());
    EXPECT_EQ(refusalIn(client.call("/friend/invite/", invitee)), Refusal::NotInvitable);
}

TEST_F(ServerTest, AnUploadedPhotoCanBePosted) {
    client.logInOnPlatform();
    const auto upload = [&](const std::string& token, const std::string& parameters) {
        return client.http.Post("/r/veskgame/tl/KXPOMU_tffffffff",
                                {{"X-Veskgame-AppId", "NLTZHT"},
                                 {"X-Veskgame-UserToken", token},
                                 {"X-Obs-Params", Cipher::toBase64(parameters)}},
                                "picture", "image/png");
    };
    const std::string image = R"({"ver":"2.0","type":"image","name":"share"})";
    EXPECT_EQ(upload("forged", image)->status, 401);
    EXPECT_EQ(upload(client.accessToken, "nonsense")->status, 400);

    const std::string oid = upload(client.accessToken, image)->get_header_value("x-obs-oid");
    for (const int reward : {1, 0})
        EXPECT_EQ(
            client.call("/vesk/timeline/", {{"timeline_type", 1}, {"oid", oid}})["timeline"]["reward_count"],
            reward);
    EXPECT_THAT(server.platformPosts().at(0).content, HasSubstr(oid));
}

TEST_F(ServerTest, EveryPageIsCompleteAndNoOtherFileIsServed) {
    const std::regex picture("src=\"(/ui/[^\"]+)\"|src=\"/icons/(\\d+)\\.png\"");
    std::string ids;
    for (const char* table : {"chara", "prop", "dome"})
        ids += *readFile(builtFolder() / "server/master" / (table + std::string(".json")));

    for (const char* page :
         {"/support/htmls/help/2/1/help.html?u=1", "/support/htmls/notice/list.html",
          "/support/htmls/policy/article.html", "/pages/html/credit/index.html",
          "/pages/html/howto/index.html", "/pages/html/info/index.html", "/pages/html/list/index.html",
          "/adverts/banner.html", "/adverts/popup.html", "/intent/tweet?hashtags=Pomu"}) {
        const std::string html = client.http.Get(page)->body;
        EXPECT_THAT(html, testing::AllOf(HasSubstr("</html>"), Not(HasSubstr("{{")))) << page;
        for (std::sregex_iterator match(html.begin(), html.end(), picture), end; match != end; ++match)
            EXPECT_TRUE((*match)[1].matched ? client.http.Get(match->str(1))->status == 200
                                            : ids.find(match->str(2)) != ids.npos)
                << match->str();
    }

    const std::string list = client.http.Get("/pages/html/list/index.html")->body;
    const std::regex odds(">([\\d.]+)%<");
    double total = 0;
    for (std::sregex_iterator match(list.begin(), list.end(), odds), end; match != end; ++match)
        total += std::stod(match->str(1));
    EXPECT_NEAR(total, 100, 0.1);

    for (const char* path :
         {"/ui/../../server/master/server.json", "/ui/%2e%2e/%2e%2e/server/master/server.json",
          "/ui//etc/passwd", "/ui/icons", "/ui/logo.svg%00"})
        EXPECT_EQ(client.http.Get(path)->status, 404) << path;
}

TEST_F(ServerTest, FaultsStrikeBeforeOrAfterTheCallAsTold) {
    client.signUpGuest();
    const std::pair<Fault, int> cases[] = {{{.drop = true}, 300},
                                           {{.httpStatus = 500}, 300},
                                           {{.dropAnswer = true}, 200},
                                           {{.tamper = true}, 100}};
    for (const auto& [fault, candy] : cases) {
        server.setFaultHook([fault = fault](const Request& request) {
            return request.path == "/api/auth" ? Fault{} : fault;
        });
        EXPECT_TRUE(client.call("/shop/buy/gacha/", {{"lineup_id", 1}}).is_null());
        EXPECT_EQ(server.player().freeCandy, candy);
    }
}

using ServerThreads = ServerTest;

TEST_F(ServerThreads, RacingDrawsCannotSpendTheSameCandy) {
    client.signUpGuest();
    std::atomic<int> bought = 0;
    std::vector<std::jthread> racers;
    for (int count = 0; count < 12; ++count)
        racers.emplace_back([&] {
            GameClient racer(server.clientSettingsFile());
            racer.accessToken = client.accessToken;
            bought += racer.call("/shop/buy/gacha/", {{"lineup_id", 1}}).at("status_code") == 0;
        });
    racers.clear();
    EXPECT_EQ(bought, 3);
    EXPECT_EQ(server.player().freeCandy, 0);
}

TEST_F(ServerThreads, StoppingEndsAStallAndStartingTakesTheSamePort) {
    client.signUpGuest();
    EXPECT_THROW(
        LocalServer({.dataFolder = folder.path / "other", .port = std::stoi(server.address().substr(18))}),
        std::runtime_error);

    std::atomic<bool> stalled = false;
    server.setFaultHook([&](const Request&) { return Fault{.stall = stalled.exchange(true) ? 0h : 1h}; });
    std::jthread caller([&] { EXPECT_EQ(client.callToken(), ""); });
    while (!stalled)
        std::this_thread::yield();
    server.stop();
    caller.join();

    EXPECT_TRUE(client.call("/boot/").is_null());
    server.start();
    EXPECT_EQ(client.call("/boot/")["status_code"], 0);
}

TEST_F(ServerThreads, SlowAndIdleClientsAreCutOffAndHoldUpNoOne) {
    client.signUpGuest();
    const int port = std::stoi(server.address().substr(18));
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    SSL_CTX_load_verify_locations(tls.get(), client.settings["ca_file"].get<std::string>().c_str(), nullptr);
    SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
    std::deque<SlowClient> slow;
    for (int count = 0; count < 50; ++count) {
        ASSERT_TRUE(slow.emplace_back(port, tls.get()).started()) << count;
        ASSERT_TRUE(slow.emplace_back(port, nullptr).started()) << count;
    }

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.call("/boot/")["status_code"], 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    // A header line a second is quicker than any one read needs to be, but does not make the deadline.
    const auto cutOff = [](const SlowClient& connection) { return connection.cutOff(); };
    while (!std::ranges::all_of(slow, cutOff) &&
           std::chrono::steady_clock::now() < start + Deadlines::kHeaders + 3s) {
        for (SlowClient& connection : slow)
            if (!connection.cutOff())
                connection.send("X-Slowly: yes");
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(std::ranges::count_if(slow, cutOff), 100);
}

TEST(ServerClock, IsNotSetBackAtTheNextStart) {
    const ScratchFolder folder;
    std::string accessToken;
    {
        LocalServer server({.dataFolder = folder.path});
        GameClient client(server.clientSettingsFile());
        accessToken = client.signUpGuest()["access_token"];
        client.call("/tutorial/", {{"tutorial_num", kTutorialFinished}});
        client.call("/food/initialize/");
        server.advanceClock(3h);
    }
    const LocalServer server({.dataFolder = folder.path});
    const Json boot = GameClient(server.clientSettingsFile()).call("/boot/", {{"access_token", accessToken}});
    EXPECT_EQ(boot["asset"]["food"]["asset_count"], 50);
}

} // namespace
} // namespace Standins
