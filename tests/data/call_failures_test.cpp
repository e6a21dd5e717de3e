/*
 * Makes calls to the game server fail in many ways and checks that the player is told, that
 * nothing half-read is stored and that later calls still work. A call has two legs, first
 * /api/auth for a token and then the API path itself, and spoil or rewrite damages the answer of
 * one of them. The fixture makes the server richer than the client knows, records the client's
 * data, and compares it after a failure. What the player saw is read from takeEvents and what
 * reached the server from takeRequests; both lists are emptied by reading.
 */
#include "common/utils/debug.h"
#include "device/services.h"
#include "engine/core/time.h"
#include "tests/support/online_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Kavo::Pomu::App;
using Engine::Json;
using Kavo::Common::Net::SecWWW;
using Standins::Fault;
using namespace testing;

constexpr const char* kBoot = "/api/boot/";

/// The server holds more candy than the client knows of, so a boot that stores anything shows.
class CallFailuresThreads : public Testing::OnlineTest {
protected:
    // The order matters: the candy changes after the sign-in, so the client still holds the old
    // amount when its data is recorded. The last line drops the requests of the sign-in, so that
    // tests see only their own.
    void SetUp() override {
        signIn();
        server.editPlayer([](Standins::Player& player) { player.freeCandy = 4321; });
        before = stored();
        takeRequests();
    }

    // A record that does not exist is kept as null, so one that appears during a failed call shows
    // as a difference too.
    static Json stored() {
        Json all;
        for (const char* key :
             {"Gold", "Gem", "Dome", "Prop", "Food", "Book", "GachaResult", "Friend", "Present"})
            all[key] = PomuData::record(key) ? *PomuData::record(key) : Json();
        return all;
    }

    // Expects one popup, and the routine must end without success. Debug builds start the popup
    // with the given title, while other builds show the same general text for any failure, so
    // there the title is not checked.
    void expectRetryPopup(Engine::Routine routine, const std::string& debugTitle = "") {
        EXPECT_FALSE(call(std::move(routine)));
        EXPECT_TRUE(RequestTemplate::isApiError());
        EXPECT_THAT(takeEvents(),
                    ElementsAre(StartsWith(Debug::isDebugBuild ? "error: " + debugTitle
                                                               : "error: 通信エラー: 通信エラー")));
        EXPECT_EQ(stored(), before);
    }

    static Fault answerWith(std::string text) {
        return {.rewrite = [text](const std::string&) { return text; }};
    }

    Json before;
};

TEST_F(CallFailuresThreads, BrokenTransportOffersARetryAndStoresNothing) {
    // The object is valid JSON with 200,001 members, so it can be refused only for its size. The
    // brackets in the nesting case are balanced for the same reason.
    std::string wide = "{";
    for (int member = 0; member < 200'000; ++member)
        wide += fmt::format("\"{}\":0,", member);
    const std::pair<const char*, Fault> cases[] = {
        {"dropped", {.drop = true}},
        {"answer dropped", {.dropAnswer = true}},
        {"HTTP error", {.httpStatus = 500}},
        {"redirect", {.httpStatus = 302}},
        {"tampered", {.tamper = true}},
        {"not JSON", answerWith("<html>")},
        {"not an object", answerWith("[]")},
        {"endless nesting",
         answerWith("{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}")},
        {"endless members", answerWith(wide + "\"a\":0}")},
        {"enormous", {.rewrite = [](const std::string& body) { return body + std::string(5 << 20, ' '); }}},
    };
    // Every fault is tried on the token leg and then on the call leg, which have to end in the
    // same popup.
    for (const char* leg : {"/api/auth", kBoot}) {
        for (const auto& [name, fault] : cases) {
            SCOPED_TRACE(std::string(leg) + " " + name);
            spoil(leg, fault);
            expectRetryPopup(PomuData::CallBootApi());
        }
    }
}

TEST_F(CallFailuresThreads, AServerThatIsAwayOrUntrustedIsToldNothing) {
    server.stop();
    // The token leg fails first, so its title appears although no answer came at all.
    expectRetryPopup(PomuData::CallBootApi(), "401");
    server.start();

    // An address that is not a web address is refused without opening the file.
    Const::url = "file:///dev/null";
    expectRetryPopup(PomuData::CallBootApi(), "0");

    Standins::ServerOptions options;
    options.dataFolder = dataFolder / "stranger";
    // This second server has a certificate authority of its own. Trusting only that one, or naming
    // no authority file, must both make the client refuse the real server.
    const Standins::LocalServer stranger(options);
    Settings mistrusting = settings;
    for (const std::string& caFile : {Settings::load(stranger.clientSettingsFile()).caFile, std::string()}) {
        mistrusting.caFile = caFile;
        Const::Configure(mistrusting);
        expectRetryPopup(PomuData::CallBootApi(), "401");
    }

    Const::Configure(settings);
    // The same server is now called by another host name, which its certificate has to be checked
    // against.
    Const::url = Engine::replaceAll(Const::url, "127.0.0.1", "other.localhost");
    expectRetryPopup(PomuData::CallBootApi(), "401");

    Const::Configure(settings);
    // The configuration is sound again, so here the refusal comes from the key comparison: PUB_KEY
    // has not yet been set to this server's key.
    SecWWW::setCerrtificateCallback(SecWWW::RemoteCertificateValidation);
    expectRetryPopup(PomuData::CallBootApi(), "401");
    // The connection is refused before anything is sent, so the server has seen no request, not
    // even a token leg.
    EXPECT_THAT(takeRequests(), IsEmpty());

    // The callback holds a share of the string, which therefore lives as long as the callback
    // does, even beyond this test.
    const auto shown = std::make_shared<std::string>();
    SecWWW::setCerrtificateCallback([shown](const Engine::Certificate& certificate) {
        // Notes the key and accepts the certificate if it has one. That key is then pinned, and
        // the comparison that failed above succeeds.
        return !(*shown = certificate.publicKey).empty();
    });
    EXPECT_TRUE(call(PomuData::CallHeartBeatAPI()));
    SecWWW::PUB_KEY = *shown;
    SecWWW::setCerrtificateCallback(SecWWW::RemoteCertificateValidation);
    EXPECT_TRUE(call(PomuData::CallBootApi()));
}

TEST_F(CallFailuresThreads, ACertificateCheckThatThrowsFailsOnlyItsCall) {
    // The exception must end as a failed connection and not escape into the game loop. The next
    // call with a working check shows that nothing stayed blocked.
    SecWWW::setCerrtificateCallback(
        [](const Engine::Certificate&) -> bool { throw std::runtime_error("The check broke"); });
    expectRetryPopup(PomuData::CallBootApi(), "401");
    EXPECT_THAT(takeRequests(), IsEmpty());
    SecWWW::setCerrtificateCallback([](const Engine::Certificate&) { return true; });
    EXPECT_TRUE(call(PomuData::CallBootApi()));
}

TEST_F(CallFailuresThreads, AStallEndsAtTheDeadlineWithoutACallLeg) {
    spoil("/api/auth", {.stall = std::chrono::minutes(1)});
    const double started = Engine::Time::real();
    // The task is started by hand instead of through call, because the test has to move the clock
    // while the request is pending.
    const Engine::Task task = create().add<Engine::Component>().start(PomuData::CallBootApi());
    bool arrived = false;
    // Reading the requests empties the list, so the flag remembers that one came. The clock may
    // only be moved once the request is under way.
    ASSERT_TRUE(stepUntil([&] { return arrived |= !takeRequests().empty(); }));
    // Subtracting the time already spent lands at 14.5 seconds after the start, where nothing may
    // have happened yet. Another half second reaches the deadline of 15.
    clock->advance(14.5 - (Engine::Time::real() - started));
    step(5);
    EXPECT_THAT(takeEvents(), IsEmpty());
    clock->advance(0.5);
    step(5);
    EXPECT_FALSE(task.running());
    EXPECT_THAT(takeEvents(), ElementsAre(StartsWith("error: ")));
    // The stalled token leg was taken from the list earlier, so an empty list shows that the call
    // leg was never sent.
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(CallFailuresThreads, WithoutATokenTheCallGoesOutPlain) {
    // A token that is not text counts as none. The call leg still goes out, but as plain JSON and
    // without the authorization header.
    spoil("/api/auth", answerWith(R"({"token":5})"));
    expectRetryPopup(PomuData::CallBootApi());
    const Standins::Request leg = takeRequests().back();
    EXPECT_EQ(leg.header("content-type"), "application/json");
    EXPECT_FALSE(leg.headers.contains("x-authorization"));
    EXPECT_THAT(leg.body, StartsWith(R"({"access_token":)"));

    // The line break inside this token would end the header and begin another one. The call
    // therefore stops after the token leg, the one request counted.
    spoil("/api/auth", answerWith(R"({"token":"a\r\nX-Forged: 1"})"));
    expectRetryPopup(PomuData::CallBootApi());
    EXPECT_EQ(takeRequests().size(), 1U);
}

TEST_F(CallFailuresThreads, AnUnsoundSuccessStoresNothing) {
    const auto boot = PomuData::CallBootApi;
    const auto draw = [] { return PomuData::CallGachaBuyApi(1); };
    const auto place = [] { return PomuData::CallSetGoodsApi(300040001, 0); };
    // The calls are held as plain function pointers, so the lambdas above must not capture
    // anything. Each value takes the place of one member in an otherwise sound answer, so the
    // refusal can come only from that member. 1LL << 32 is 4294967296, which would turn into 0 if
    // it were cut to 32 bits. An empty array makes one column shorter than the columns it belongs
    // to.
    const struct {
        const char* path;
        Engine::Routine (*call)();
        const char* member;
        Json value;
    } cases[] = {
        {kBoot, boot, "/status_code", "fine"},
        {kBoot, boot, "/status_code", 1LL << 32},
        {kBoot, boot, "/dome", nullptr},
        {kBoot, boot, "/asset", nullptr},
        {kBoot, boot, "/asset/food", nullptr},
        {kBoot, boot, "/gem", 5},
        {kBoot, boot, "/gold/gold1", std::numeric_limits<int>::max()},
        {kBoot, boot, "/dome/dome_id", 1},
        {kBoot, boot, "/dome/motion_ids/0", 1},
        {kBoot, boot, "/dome/motion_ids/8", 0},
        {kBoot, boot, "/dome/footprint/0", 1},
        {kBoot, boot, "/dome/prop_gradeup/asset_ids/0", 300040001},
        {kBoot, boot, "/asset/food/asset_id", 1},
        {kBoot, boot, "/asset/prop/level", Json::array()},
        {kBoot, boot, "/asset/prop/exp/0", "many"},
        {kBoot, boot, "/dome_lineups/asset_ids/0", 1},
        {kBoot, boot, "/present_box/times", Json::array()},
        {"/api/prop/set/", place, "/dome", Json::object()},
        {"/api/prop/set/", place, "/dome/motion_ids/0", 1},
        {"/api/shop/buy/gacha/", draw, "/gacha_result", nullptr},
        {"/api/shop/buy/gacha/", draw, "/gacha_result", Json::object()},
        {"/api/shop/buy/gacha/", draw, "/gacha_result/asset_id/0", 1},
        {"/api/shop/buy/gacha/", draw, "/gacha_result",
         Json::parse(R"({"asset_id": [400000001], "is_new": [0],
            "level": [0], "is_levelup": [0], "exp": [0], "prev_level": [0], "prev_exp": [0]})")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.member);
        rewrite(bad.path, [&](Json& answer) { answer[Json::json_pointer(bad.member)] = bad.value; });
        expectRetryPopup(bad.call());
    }
}

TEST_F(CallFailuresThreads, ARetryRepeatsBothLegsUntilTheCallSucceeds) {
    shell->retries = 3;
    // The answer is spoilt three times and the popup is answered with a retry three times. That
    // makes four attempts of two legs each, hence eight requests, and only the last one stores the
    // 4321 candy.
    spoil(kBoot, answerWith(R"({"status_code":1999999,"status_message":"Busy"})"), 3);
    EXPECT_TRUE(call(PomuData::CallBootApi()));
    EXPECT_THAT(takeEvents(), AllOf(SizeIs(3), Each("error: 1999999: Busy")));
    EXPECT_EQ(takeRequests().size(), 8U);
    EXPECT_EQ(PomuData::gold(), 4321);
    EXPECT_FALSE(RequestTemplate::isApiError());

    spoil("/api/present/", {.httpStatus = 500});
    EXPECT_FALSE(call(PomuData::CallPresentBoxesDataList()));
    // This call shows a fixed title and text of its own instead of the server's status.
    EXPECT_THAT(takeEvents(), ElementsAre("error: -: Present box list api Error"));
}

TEST_F(CallFailuresThreads, EachErrorCodeHasItsAction) {
    const std::string fallback = PomuData::messageText(101001);
    const std::string notice = "alert 101001: " + fallback;
    // Codes 5 and 101001 offer a retry, and a code without a text shows an empty one. 2000022 and
    // 2999999 only raise an alert, the second with the text of 101001 because it has none itself.
    // 3999999 and 4999999 also lead back to the title, and 5000000 does so after its own alert.
    // 6000000 and -1 fail without a word.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {5, {"error: 5: "}},
        {101001, {"error: 101001: " + fallback}},
        {2000022, {"alert 101001: " + PomuData::messageText(2000022)}},
        {2999999, {notice}},
        {3999999, {notice, "reset bar", "to title"}},
        {4999999, {notice, "reset bar", "to title"}},
        {5000000, {"alert 5000000: -", "reset bar", "to title"}},
        {6000000, {}},
        {-1, {}},
    };
    for (const auto& [code, events] : cases) {
        SCOPED_TRACE(code);
        rewrite(kBoot, [code = code](Json& answer) { answer["status_code"] = code; });
        EXPECT_FALSE(call(PomuData::CallBootApi()));
        EXPECT_EQ(takeEvents(), events);
        EXPECT_EQ(stored(), before);
    }

    Engine::World::load("Title", [](Engine::SceneObject&) {});
    // On the title screen already, the same code resets the bar but does not go there again.
    finish(PomuData::DoError(4999999, "", ""));
    EXPECT_THAT(takeEvents(), ElementsAre(notice, "reset bar"));
    // Called on its own with a retry chosen, DoError resets the bar and returns to the title.
    shell->retries = 1;
    finish(PomuData::DoError(1000000, "", "Why"));
    EXPECT_THAT(takeEvents(), ElementsAre("error: 1000000: Why", "reset bar", "to title"));
}

TEST_F(CallFailuresThreads, AForcedUpdateOpensOnlyWebAddresses) {
    // A file address or a text that a command could take for an option must not reach the opener.
    // Only the web address is recorded as opened.
    for (const char* address : {"file:///etc/passwd", "--help", "https://store.example/pomu"}) {
        spoil(kBoot, answerWith(Json{{"status_code", 5000000}, {"store_url", address}}.dump()));
        finish(PomuData::CallBootApi());
    }
    EXPECT_THAT(Device::services().opener->opened(), ElementsAre("https://store.example/pomu"));
}

TEST_F(CallFailuresThreads, ACallOutlivesItsCallerAndOthersWaitForIt) {
    // The delay keeps the boot call pending while its caller is destroyed. The heartbeat succeeds
    // only afterwards, and the new amount of candy shows that the boot ran to its end first.
    spoil(kBoot, {.stall = std::chrono::milliseconds(200)});
    Engine::SceneObject& caller = create();
    caller.add<Engine::Component>().start(PomuData::CallBootApi());
    caller.destroyNow();
    EXPECT_TRUE(call(PomuData::CallHeartBeatAPI()));
    EXPECT_EQ(PomuData::gold(), 4321);
    step(3);
    // The object that carried the calls is gone a few frames after the last one.
    EXPECT_EQ(Engine::World::findComponent<Kavo::Common::Net::ApiSecConnecter>(), nullptr);
}

TEST_F(CallFailuresThreads, WithoutAShellNothingIsSent) {
    // Without the shell there is nobody to show a popup, so the call ends before its first leg.
    shell->object().destroyNow();
    finish(PomuData::CallBootApi());
    EXPECT_THAT(takeRequests(), IsEmpty());
}

} // namespace
