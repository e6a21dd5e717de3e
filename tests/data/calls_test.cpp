/*
 * Runs the API calls against a local server and compares three things: the bytes sent, the player
 * as the server holds it, and what PomuData offers the game afterwards. The fixture signs in
 * first, which already includes a boot, so tests start with a stored player. editPlayer changes
 * only the server's side, and the client learns of it with the next answer that carries the value.
 * call reports whether a routine succeeded, while finish just runs it to its end where the outcome
 * does not matter.
 */
#include "data/player/local_marks.h"
#include "device/base64.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/support/online_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Kavo::Pomu::App;
using Common::AccountState;
using Engine::Json;
using Kavo::Common::Net::ApiSecConnecter;
using Standins::Player;
using namespace testing;

constexpr int kTrampoline = 300040001;
constexpr int kPomi = 100010001;

class Calls : public Testing::OnlineTest {
protected:
    void SetUp() override { signIn(); }

    void joinPlatform() {
        server.editPlayer([](Player& player) { player.onPlatform = true; });
    }

    // Free and paid candy are kept apart at the server, while gold() shows their sum.
    int candyAtServer() { return server.player().freeCandy + server.player().paidCandy; }
};

TEST_F(Calls, BothLegsAreOnTheWireAsTheServerExpects) {
    // The first request of the sign-in was sent before the client had an id, hence the 0. Reading
    // also empties the list for the checks below.
    EXPECT_EQ(takeRequests().front().plain, R"({"user_id":0})");
    ApiSecConnecter::SetAppVer("1.2", "3.4");
    // The name mixes characters that JSON has to escape with some that need it only in pure ASCII
    // output, and with a slash, which stays as it is.
    finish(PomuData::CallCharaNameEdit(7, "ぽ\"\\\n\x7f/😀"));

    const auto requests = takeRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/api/auth");
    EXPECT_EQ(requests[0].plain, fmt::format(R"({{"user_id":{}}})", server.player().id));
    // The token leg has no token to show yet, so its header holds the bare word; the call leg
    // carries the token it received.
    EXPECT_EQ(requests[0].header("x-authorization"), "Bearer");
    EXPECT_THAT(requests[1].header("x-authorization"), MatchesRegex("Bearer .+"));
    EXPECT_EQ(requests[1].plain, R"({"access_token":")" + *AccountState::AccessToken() +
                                     R"(","chara_id":7,"chara_name":"\u307d\"\\\n\u007f/\ud83d\ude00",)"
                                     R"("app_ver":"1.2","mst_ver":"3.4","user_api_key":")" +
                                     *PomuData::orvikAPIKey() + "\"}");
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_THAT(request.headers,
                    IsSupersetOf({Pair("accept", "*/*"), Pair("content-type", "application/text"),
                                  Pair("accept-encoding", "identity"), Pair("connection", "close")}));
        EXPECT_THAT(request.header("user-agent"), MatchesRegex("pomu/[0-9.]+ .+/.*[^ ]"));
        // HTTP libraries may add this header to a POST and then wait for the server's consent
        // before sending the body.
        EXPECT_FALSE(request.headers.contains("expect"));
        // Both plain texts contain "_id". Its absence after undoing the base64 shows that the body
        // is encrypted and not merely encoded.
        EXPECT_THAT(Device::fromBase64(request.body), Optional(Not(HasSubstr("_id"))));
    }
}

TEST_F(Calls, EachSendsItsFieldsInOrder) {
    // A fixed token and no stored API key make the bodies predictable; without the key, the
    // user_api_key field is left out.
    AccountState::setAccessToken("T");
    Kavo::Common::Data::Remove("OrvikAPIKey");
    // Only the request counts here, whether the call succeeds or not. The last one taken is the
    // call leg, as the token leg goes before it.
    const auto expect = [&](Engine::Routine routine, const std::string& path, const std::string& fields) {
        finish(std::move(routine));
        const Standins::Request request = takeRequests().back();
        EXPECT_EQ(request.path, "/api" + path);
        // Expected bodies are written with single quotes to stay readable. These are turned into
        // double quotes last, so that the ones brought in for TOKEN are converted as well.
        const std::string body = "{" + Engine::replaceAll(fields, "TOKEN", "'access_token':'T'") +
                                 ",'app_ver':'0.00','mst_ver':'0.00'}";
        EXPECT_EQ(request.plain, Engine::replaceAll(body, "'", "\""));
    };
    expect(PomuData::CallBootApi(), "/boot/", "TOKEN,'os_type':'2'");
    expect(PomuData::CallHeartBeatAPI(), "/heartbeat/", "TOKEN,'os_type':'2'");
    expect(PomuData::CallTutorialAPI(9), "/tutorial/", "TOKEN,'tutorial_num':9");
    expect(PomuData::CallShopApi(3), "/shop/buy/", "TOKEN,'lineup_id':3,'os_type':'2'");
    // The position of the token is not the same in all calls: here and for a single present it
    // comes last.
    expect(PomuData::CallShowAd(0, 1, ""), "/admob/",
           "'os_type':'2','status':0,'reward_type':1,'token_id':'',TOKEN");
    expect(PomuData::CallSetGoodsApi(5, -1), "/prop/set/", "TOKEN,'asset_id':5,'pos_id':-1");
    expect(PomuData::CallFoodChageApi(), "/food/initialize/", "TOKEN");
    expect(PomuData::CallFriendFoodChageApi("f"), "/food/friend/", "TOKEN,'friend_id':'f'");
    expect(PomuData::CallGachaApi(), "/shop/gacha/", "TOKEN,'os_type':'2'");
    expect(PomuData::CallGachaBuyApi(3), "/shop/buy/gacha/", "TOKEN,'lineup_id':3,'os_type':'2'");
    // Unlike the other two purchases, this one sends os_type before lineup_id.
    expect(PomuData::CallDomeBuyApi(3), "/shop/buy/dome/", "TOKEN,'os_type':'2','lineup_id':3");
    expect(PomuData::CallDomeUpdateApi(5), "/dome/update/", "TOKEN,'asset_id':5");
    expect(PomuData::CallCharaFavoliteEdit(5), "/chara/favorite/", "TOKEN,'chara_id':5");
    // Without a name the field is missing altogether instead of being sent as null.
    expect(PomuData::CallCharaNameEdit(5, std::nullopt), "/chara/name/", "TOKEN,'chara_id':5");
    expect(PomuData::CallFriendsList(2), "/friend/", "TOKEN,'page_num':2");
    expect(PomuData::CallFriendInvite("f"), "/friend/invite/", "TOKEN,'friend_id':'f'");
    expect(PomuData::CallFriendInviteDone("f"), "/friend/invite/done/", "TOKEN,'friend_id':'f'");
    expect(PomuData::CallFriendHomeApi("f"), "/friend/dome/", "TOKEN,'friend_id':'f'");
    expect(PomuData::CallPresentBoxesDataList(), "/present/", "TOKEN");
    expect(PomuData::CallReceivePresentBox(0), "/present/get/", "'id':0,TOKEN");
    // A negative id asks for all presents and goes to a path of its own, without an id field. Id 0
    // still counts as a single present.
    expect(PomuData::CallReceivePresentBox(-1), "/present/get/all/", "TOKEN");
    expect(PomuData::CallTimeLinePhotoApi("o"), "/vesk/timeline/", "TOKEN,'timeline_type':1,'oid':'o'");
    // Both kinds of post share one path and are told apart by timeline_type: 1 carries a photo's
    // object id, 2 the id of the goods.
    expect(PomuData::CallTimeLineGachaApi(5), "/vesk/timeline/", "TOKEN,'timeline_type':2,'prop_id':5");
    expect(PomuData::CallAccountGuestLogin("u", "1", "s", {}), "/account/login/guest/",
           "'uuid':'u','ctime':'1','auth_sign':'s','os_type':'2'");
    expect(PomuData::CallAccountVeskLogin("T", {}), "/account/login/", "TOKEN,'mid':'','os_type':'2'");
    expect(PomuData::CallAccountTakeover("T", "g", {}), "/account/takeover/",
           "TOKEN,'guest_access_token':'g','os_type':'2'");
    expect(PomuData::CallAccountGuestSignup("u", "1", {}), "/account/create/guest/",
           "'uuid':'u','ctime':'1','os_type':'2'");
}

TEST_F(Calls, BootStoresTheWholePlayer) {
    const Player player = server.player();
    EXPECT_EQ(Engine::Prefs::getString("userID"), std::to_string(player.id));
    EXPECT_EQ(PomuData::goldFree(), player.freeCandy);
    EXPECT_EQ(PomuData::gem(), player.jewels);
    EXPECT_TRUE(PomuData::isTutorial());
    EXPECT_EQ(PomuData::domeParam().id, player.dome.id);
    EXPECT_EQ(PomuData::AdCandyLimit(), player.allowance.candyVideos);
    EXPECT_EQ(PomuData::AdGachaLimit(), player.allowance.treasureVideos);
    // The goods are owned from the start but stand nowhere, which is what -1 means.
    EXPECT_EQ(PomuData::MakeMyPropInfoDic().at(kTrampoline).selectedPos, -1);
    EXPECT_EQ(PomuData::presentBoxDataList().size(), player.presents.size());
    EXPECT_TRUE(PomuData::newPresentBoxFlag());
    EXPECT_FALSE(PomuData::isPropGradeUp());
    EXPECT_THAT(takeEvents(), IsEmpty());

    // These members may be missing from an answer. The boot still succeeds, amounts fall back to 0
    // and the present list is empty, so nothing of the previous boot remains.
    rewrite("/api/boot/", [](Json& answer) {
        for (const char* optional : {"gold", "limit_count", "present_box", "status_code"})
            answer.erase(optional);
    });
    EXPECT_TRUE(call(PomuData::CallBootApi()));
    EXPECT_EQ(PomuData::gold(), 0);
    EXPECT_EQ(PomuData::AdCandyLimit(), 0);
    EXPECT_THAT(PomuData::presentBoxDataList(), IsEmpty());
}

TEST_F(Calls, FeedingPlacingAndNamingTheFirstVisitor) {
    ASSERT_TRUE(call(PomuData::CallFoodChageApi()));
    // The bowl is not required to be exactly full, because food may already have been eaten since
    // the call.
    EXPECT_GT(PomuData::foodAmt(), 90);
    EXPECT_EQ(PomuData::foodDat().id, server.player().bowl.foodId);

    // Keeps hold of the current record, so the comparison below can tell a change inside it from a
    // replacement by a new one.
    const Record dome = PomuData::dome();
    // The wrong dome id in the answer would show up afterwards if the client took over more than
    // the motions.
    rewrite("/api/prop/set/", [](Json& answer) { answer["dome"]["dome_id"] = 1; });
    ASSERT_TRUE(call(PomuData::CallSetGoodsApi(kTrampoline, 2)));
    EXPECT_EQ(PomuData::dome(), dome) << "changed in place";
    EXPECT_EQ(PomuData::domeId(), server.player().dome.id) << "only the motions are taken";
    EXPECT_EQ(PomuData::MakeMyPropInfoDic().at(kTrampoline).selectedPos, 2);

    ASSERT_TRUE(call(PomuData::CallTutorialAPI(Const::TUTORIAL_RESTART)));
    // The visitor arrives through the tutorial step and the boot after it, and is found at place
    // 2, where the trampoline was put before. Without that earlier step there would be nothing for
    // it to sit on.
    ASSERT_TRUE(call(PomuData::CallBootApi()));
    EXPECT_EQ(PomuData::tutorialNum(), 8);
    EXPECT_GT(PomuData::bonusGold(), 0);
    EXPECT_EQ(PomuData::motionInfos().at(2).value().charaId01, kPomi);

    ASSERT_TRUE(call(PomuData::CallCharaNameEdit(kPomi, "ぽむ")));
    EXPECT_EQ(PomuData::MakeMyCharaInfoDic().at(kPomi).name, "ぽむ");
    ASSERT_TRUE(call(PomuData::CallCharaFavoliteEdit(kPomi)));
    EXPECT_TRUE(PomuData::MakeMyCharaInfoDic().at(kPomi).isFav);

    // The name and the mark were so far seen only in the client's data. Another boot replaces that
    // with the server's answer.
    ASSERT_TRUE(call(PomuData::CallBootApi()));
    EXPECT_EQ(PomuData::MakeMyCharaInfoDic().at(kPomi).name, "ぽむ") << "the server kept it";
    EXPECT_TRUE(PomuData::MakeMyCharaInfoDic().at(kPomi).isFav);
    ASSERT_TRUE(call(PomuData::CallCharaFavoliteEdit(kPomi)));
    EXPECT_FALSE(PomuData::MakeMyCharaInfoDic().at(kPomi).isFav) << "asking again takes the mark off";

    const auto key = PomuData::orvikAPIKey();
    Kavo::Common::Data::Remove("OrvikAPIKey");
    // Even a heartbeat brings the API key back after it was lost, and it is the same key as
    // before.
    ASSERT_TRUE(call(PomuData::CallHeartBeatAPI()));
    EXPECT_EQ(PomuData::orvikAPIKey(), key.value());
}

TEST_F(Calls, DrawsKeepTheGoodsInStepWithTheServer) {
    server.editPlayer([](Player& player) { player.freeCandy = 5000; });
    // The richer account is known only to the server until this answer arrives.
    ASSERT_TRUE(call(PomuData::CallGachaApi()));
    EXPECT_EQ(PomuData::gold(), 5000);
    // More draws than there are goods, so both new and owned ones come up.
    for (int draw = 0; draw < 20; ++draw)
        ASSERT_TRUE(call(PomuData::CallGachaBuyApi(PomuData::gachaLineup()->at("lineup_ids")[0])));

    EXPECT_EQ(PomuData::gold(), candyAtServer());
    const auto goods = PomuData::MakeMyPropInfoDic();
    // Drawing something already owned must raise its experience and not add a second row, so both
    // sides count the same number of goods.
    EXPECT_EQ(PomuData::record("Prop")->at("asset_ids").size(), server.player().goods.size());
    for (const auto& [id, owned] : server.player().goods) {
        EXPECT_EQ(goods.at(id).exp, owned.exp);
        // The level is not compared with the server's but worked out from the experience by the
        // client's own table.
        EXPECT_EQ(goods.at(id).level, PomuData::GetPropExpInfo(owned.exp).level);
        // Drawn goods carry the new mark, while the trampoline was owned before the first draw and
        // has none.
        EXPECT_EQ(GoodsNewIcon::HasNewIcon(id), id != kTrampoline);
    }
}

TEST_F(Calls, APrizeThatOnlyTheServerKnewToBeOwnedJoinsTheGoods) {
    // The server now owns one of everything while the client still knows its old goods. A prize is
    // therefore reported as not new although the client has no row to update, and it has to add
    // one.
    server.editPlayer([](Player& player) {
        for (const auto& [id, row] : PomuData::propDic())
            player.goods[id] = {};
    });
    for (int draw = 0; draw < 3; ++draw) {
        ASSERT_TRUE(call(PomuData::CallGachaBuyApi(1)));
        const int id = PomuData::gachaResult()->at("asset_id")[0];
        EXPECT_EQ(PomuData::MakeMyPropInfoDic().at(id).exp, server.player().goods.at(id).exp);
    }
}

TEST_F(Calls, BuyingCandyAndADome) {
    server.editPlayer([](Player& player) { player.freeCandy = player.jewels = 5000; });
    // The pack is copied before the purchase. Its price is paid in jewels, and both the candy and
    // the bonus are credited.
    const ChargeCandyListItemData pack = PomuData::candyItemDataList().at(1);
    ASSERT_TRUE(call(PomuData::CallShopApi(pack.lineupId)));
    EXPECT_EQ(PomuData::gem(), 5000 - pack.price);
    EXPECT_EQ(PomuData::gold(), 5000 + pack.candyNum + pack.candyBonusNum);

    // Something has to stand in the dome, so that the motions compared at the end have goods
    // behind them.
    ASSERT_TRUE(call(PomuData::CallSetGoodsApi(kTrampoline, 7)));
    // The list is made afresh on every use, because ownership and selection are worked out from
    // the data at that moment.
    const auto listed = [](const std::function<bool(const DomeIconsItemData&)>& which) {
        const std::vector<DomeIconsItemData> offers = PomuData::MakeDomeItemDataList();
        const auto found = std::ranges::find_if(offers, which);
        return found != offers.end() ? std::optional(*found) : std::nullopt;
    };
    const auto offer =
        listed([](const DomeIconsItemData& dome) { return !dome.isPossession && dome.price > 0; });
    ASSERT_TRUE(offer);
    // Captures the id alone, so the same dome can be found again in lists made later.
    const auto same = [id = offer->domeId](const DomeIconsItemData& dome) { return dome.domeId == id; };
    ASSERT_TRUE(call(PomuData::CallDomeBuyApi(offer->lineupId)));
    ASSERT_TRUE(call(PomuData::CallDomeUpdateApi(offer->domeId)));
    EXPECT_EQ(PomuData::gold(), candyAtServer());
    EXPECT_TRUE(listed(same).value().isPossession);
    // The update call tells the server but does not move the client's selection. That happens only
    // with setDomeId, which the game has to call itself.
    EXPECT_FALSE(listed(same).value().isSelected);
    PomuData::setDomeId(offer->domeId);
    EXPECT_TRUE(listed(same).value().isSelected);
    EXPECT_EQ(PomuData::dome()->at("motion_ids"), Json(server.player().dome.motions));
}

TEST_F(Calls, RewardVideosPayOutOnce) {
    // Candy comes first because no draw has been made yet, so gachaResult must still be null. The
    // treasure video runs twice to see the allowance go down again.
    for (const int type : {Const::AD_TYPE_CANDY, Const::AD_TYPE_GACHA, Const::AD_TYPE_GACHA}) {
        ASSERT_TRUE(call(PomuData::CallShowAd(Const::AD_STATUS_BEFORE, type, "")));
        // The call before the video hands out a token, and the call after it exchanges that for
        // the reward. Using the token a second time must fail and leave the totals equal to the
        // server's.
        const auto token = PomuData::AdToken();
        ASSERT_TRUE(call(PomuData::CallShowAd(Const::AD_STATUS_AFTER, type, token)));
        EXPECT_FALSE(call(PomuData::CallShowAd(Const::AD_STATUS_AFTER, type, token)));

        const Player player = server.player();
        EXPECT_EQ(PomuData::gold(), candyAtServer());
        EXPECT_EQ(PomuData::AdCandyLimit(), player.allowance.candyVideos);
        EXPECT_EQ(PomuData::AdGachaLimit(), player.allowance.treasureVideos);
        EXPECT_EQ(PomuData::MakeMyPropInfoDic().size(), player.goods.size());
        EXPECT_EQ(PomuData::gachaResult() != nullptr, type == Const::AD_TYPE_GACHA);
    }
}

TEST_F(Calls, FriendsArePagedVisitedAndInvited) {
    joinPlatform();
    const auto listed = [] { return PomuData::record("Friend")->at("mids").size(); };
    ASSERT_TRUE(call(PomuData::CallFriendsList(0)));
    const std::size_t pageSize = listed();
    ASSERT_TRUE(PomuData::friendAdditionalLoadEnable());
    ASSERT_TRUE(call(PomuData::CallFriendsList(PomuData::friendNextLoadPage())));
    // Page 0 starts the list anew and later pages are added to it, so the second page doubles the
    // size. The third is the last one, and asking for page 0 again returns to a single page.
    EXPECT_EQ(listed(), 2 * pageSize);
    ASSERT_TRUE(call(PomuData::CallFriendsList(PomuData::friendNextLoadPage())));
    EXPECT_FALSE(PomuData::friendAdditionalLoadEnable());
    ASSERT_TRUE(call(PomuData::CallFriendsList(0)));
    EXPECT_EQ(listed(), pageSize);

    // A copy is taken, as the calls below may change the list it comes from.
    const FriendListItemData host = PomuData::friendItemDataList().front();
    ASSERT_TRUE(call(PomuData::CallFriendHomeApi(host.userId)));
    EXPECT_THAT(PomuData::friendMotionInfos(), Contains(Ne(std::nullopt)));
    EXPECT_EQ(PomuData::friendFoodDat().id, host.foodAssetId);
    ASSERT_TRUE(PomuData::friendFoodChargeEnable());
    ASSERT_TRUE(call(PomuData::CallFriendFoodChageApi(host.userId)));
    // The bowl of a friend can be filled once; after that the offer is withdrawn.
    EXPECT_FALSE(PomuData::friendFoodChargeEnable());

    const std::string guest = PomuData::InvitefriendItemDataList().front().userId;
    const int candy = PomuData::gold();
    ASSERT_TRUE(call(PomuData::CallFriendInvite(guest)));
    ASSERT_TRUE(call(PomuData::CallFriendInviteDone(guest)));
    // The reward is credited when the invitation is reported as done, and the guest then leaves
    // the front of the list.
    EXPECT_EQ(PomuData::gold(), candy + PomuData::inviteCandyNum());
    EXPECT_NE(PomuData::InvitefriendItemDataList().front().userId, guest);
}

TEST_F(Calls, PresentsAreReceivedSinglyAndTogether) {
    server.editPlayer([](Player& player) {
        // A present of 7 jewels with id 1 and one of 9 candy with id 2. The different kinds and
        // amounts show which of them was credited.
        player.presents = {{1, Const::ASSET_JEWEL, 7, 0, 0}, {2, Const::ASSET_CANDY, 9, 0, 0}};
    });
    const int jewels = PomuData::gem();
    const int candy = PomuData::gold();
    ASSERT_TRUE(call(PomuData::CallPresentBoxesDataList()));
    ASSERT_TRUE(call(PomuData::CallReceivePresentBox(1)));
    // The refused second attempt must not pay again: both sides stay at 7 more jewels.
    EXPECT_FALSE(call(PomuData::CallReceivePresentBox(1))) << "it is gone";
    EXPECT_EQ(server.player().jewels, jewels + 7);
    EXPECT_EQ(PomuData::gem(), jewels + 7);
    EXPECT_THAT(PomuData::presentBoxDataList(), ElementsAre(FieldsAre(2, Const::ASSET_CANDY, 9, 0, _)));
    // Only present 2 is left by now, so receiving everything adds exactly its 9 candy.
    ASSERT_TRUE(call(PomuData::CallReceivePresentBox(-1)));
    EXPECT_EQ(PomuData::gold(), candy + 9);
    EXPECT_THAT(PomuData::presentBoxDataList(), IsEmpty());
}

TEST_F(Calls, APhotoIsUploadedAndPosted) {
    joinPlatform();
    // The bytes begin like a PNG and include a line break and a zero, so treating the body as text
    // would damage it. The picture need not be complete, as it is only passed on.
    const Engine::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 1};
    ASSERT_TRUE(call(PomuData::CallVeskOBSApi("share", png)));
    const Standins::Request upload = takeRequests().back();
    EXPECT_EQ(upload.path, "/r/veskgame/tl/KXPOMU_tffffffff");
    EXPECT_EQ(upload.body, Engine::asText(png));
    EXPECT_THAT(
        upload.headers,
        IsSupersetOf({Pair("content-type", "image/png"), Pair("x-veskgame-appid", "NLTZHT"),
                      Pair("x-veskgame-tokentype", "0"),
                      Pair("x-obs-params", "eyJ2ZXIiOiIyLjAiLCJ0eXBlIjoiaW1hZ2UiLCJuYW1lIjoic2hhcmUifQ==")}));

    const auto objectId = PomuData::timelineOBSOID();
    // Even 200 and 201 count as a failure for this upload. The object id of the earlier success
    // stays in place, and no popup appears.
    for (const int status : {200, 201, 500}) {
        spoil(upload.path, {.httpStatus = status});
        EXPECT_FALSE(call(PomuData::CallVeskOBSApi("share", png))) << status;
        EXPECT_EQ(PomuData::timelineOBSOID(), objectId);
    }
    EXPECT_THAT(takeEvents(), IsEmpty());

    // The first post earns a reward and the second none, though both reach the platform.
    ASSERT_TRUE(call(PomuData::CallTimeLinePhotoApi(objectId)));
    EXPECT_EQ(PomuData::timelineRewardCount(), 1);
    ASSERT_TRUE(call(PomuData::CallTimeLineGachaApi(kTrampoline)));
    EXPECT_EQ(PomuData::timelineRewardCount(), 0);
    EXPECT_EQ(server.platformPosts().size(), 2U);
}

TEST_F(Calls, NoSecretReachesTheLog) {
    // Lines may be logged from other threads while a call is running, so the text is guarded.
    std::mutex mutex;
    std::string log;
    Engine::Log::setSink([&](Engine::Log::Level, std::string_view line) {
        const std::lock_guard lock(mutex);
        log += line;
    });
    takeRequests();
    const std::string token = *AccountState::AccessToken();
    // The answer breaks off inside a string that holds the token, so a parser's message that
    // quoted the text would reveal it. The boot answer below hides the token in a list of ids,
    // where a message about the wrong type could do the same.
    spoil("/api/heartbeat/", {.rewrite = [&](const std::string&) { return "{\"" + token; }});
    finish(PomuData::CallHeartBeatAPI());
    rewrite("/api/boot/", [&](Json& answer) { answer["book"]["chara_ids"] = {token}; });
    finish(PomuData::CallBootApi());
    // The sink refers to local variables and must be taken away before they go out of scope.
    Engine::Log::setSink({});

    // Makes sure that the failures were logged at all; an empty log would pass the checks below
    // without proving anything.
    EXPECT_THAT(log, HasSubstr("cannot be used"));
    const Standins::Request sent = takeRequests().back();
    // The header begins with "Bearer ", so skipping seven characters leaves the token of the last
    // call.
    for (const std::string& secret :
         {token, settings.aesKey, settings.hmacKey, sent.body, sent.header("x-authorization").substr(7)})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

} // namespace
