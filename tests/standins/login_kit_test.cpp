#include "standins/loginkit/entries.h"
#include "tests/standins/game_client.h"

#include <future>

namespace Standins {
namespace {

struct Outcome {
    /// A login's state, or whether another call succeeded.
    int state = 0;
    int errorCode = 0;
    std::string accessToken;
    std::thread::id thread = std::this_thread::get_id();
};

int codeOf(void* error) {
    return error ? Error_getCode(error) : 0;
}

/// A call's context. The kit's thread owns the promise, so that it never touches one that is gone.
template <typename Start>
std::future<Outcome> ask(Start start) {
    auto* promise = new std::promise<Outcome>;
    std::future<Outcome> future = promise->get_future();
    start(reinterpret_cast<intptr_t>(promise));
    return future;
}

void answer(intptr_t context, Outcome outcome) {
    std::unique_ptr<std::promise<Outcome>>(reinterpret_cast<std::promise<Outcome>*>(context))
        ->set_value(outcome);
}

void onDone(int32_t succeeded, void* error, intptr_t context) {
    answer(context, {succeeded, codeOf(error)});
}

struct LoginKitThreads : ServerTest {
    static inline intptr_t loginContext = 0;
    static inline std::atomic<int> retries = 0;
    void* api = nullptr;

    LoginKitThreads() { startKit(); }
    ~LoginKitThreads() override {
        KXCoreLiteAPIFactory_destroyInstance();
        EXPECT_EQ(KXCoreLite_liveObjects(), 0);
    }

    void startKit(const std::string& caFile = "") {
        KXCoreLiteAPIFactory_destroyInstance();
        const std::string platform = client.settings["platform_url"], trusted = client.settings["ca_file"];
        KXCoreLite_configure(platform.c_str(), (caFile.empty() ? trusted : caFile).c_str(),
                             (folder.path / "kit").c_str());
        api = KXCoreLiteAPIFactory_createInstance();
        KXCoreLiteAPI_setOnRetryLogin(api, [](void*) { ++retries; });
        KXCoreLiteAPI_setOnLoginResult(api, [](void*, int32_t state, void* auth, void* error) {
            answer(loginContext, {state, codeOf(error), auth ? UserAuth_getAccessToken(auth) : ""});
        });
        EXPECT_EQ(KXCoreLiteAPI_initialize(api, "NLTZHT", 3, 2, 15), 0);
    }

    Outcome logIn(void* info = LoginInfo_buildVeskLoginInfo()) {
        return ask([&](intptr_t context) {
                   loginContext = context;
                   KXCoreLiteAPI_login(api, info);
                   delete_LoginInfo(info);
               })
            .get();
    }

    std::future<Outcome> check() {
        return ask([&](intptr_t context) { KXCoreLiteAPI_isAuthValid__SWIG_0(api, onDone, context); });
    }
};

TEST_F(LoginKitThreads, AnAuthorisationLastsUntilItExpiresOrIsDeleted) {
    EXPECT_EQ(check().get().errorCode, 22);
    const Outcome login = logIn();
    EXPECT_NE(login.thread, std::this_thread::get_id());
    const Json account{{"access_token", login.accessToken}};
    const Json profile =
        Json::parse(client.http.Post("/platform/profile", account.dump(), "application/json")->body);
    const Json mid{{"mid", profile.at("profile")["id"]}};

    startKit();
    EXPECT_EQ(check().get().state, 1);
    server.advanceClock(std::chrono::days(100));
    EXPECT_EQ(check().get().errorCode, 21);

    client.accessToken = logIn().accessToken;
    EXPECT_EQ(client.call("/account/login/", mid)["status_code"], 0) << "the same device is the same player";
    KXCoreLite_expireAuthorisation();
    EXPECT_EQ(check().get().errorCode, 21);
    KXCoreLiteAPI_deleteAuthInfo(api);
    EXPECT_EQ(check().get().errorCode, 22);
}

TEST_F(LoginKitThreads, LoginsEndInEachWay) {
    const auto expect = [](const Outcome& outcome, int state, int errorCode) {
        EXPECT_EQ(std::tie(outcome.state, outcome.errorCode, outcome.accessToken),
                  std::tuple(state, errorCode, ""));
    };
    expect(logIn(LoginInfo_buildGuestLoginInfo("g1")), 0, 0);
    KXCoreLite_failNext(17);
    expect(logIn(), 1, 17);
    KXCoreLite_failNext(0);
    expect(logIn(), 1, 0);
    for (const bool withError : {true, false}) {
        KXCoreLite_cancelNextLogin(withError);
        expect(logIn(), 2, withError ? 12 : 0);
    }

    const LocalServer stranger({.dataFolder = folder.path / "stranger"});
    startKit(folder.path / "stranger/certificate.pem");
    expect(logIn(), 1, 31);
    EXPECT_EQ(retries, 1);
}

TEST_F(LoginKitThreads, CallsAtOnceAreEachAnsweredAndOutliveTheirArguments) {
    logIn();
    KXCoreLiteAPI_pause(api);
    std::vector<std::future<Outcome>> outcomes;
    for (int count = 0; count < 10; ++count) {
        void* recipients = new_StringList__SWIG_0();
        void* message = new_Message__SWIG_0();
        StringList_Add(recipients, "friend07");
        StringStringMap_setitem(Message_mainText(message), "owner", "ぽむ");
        outcomes.push_back(ask(
            [&](intptr_t context) { KXCoreLiteAPI_sendMessage(api, recipients, message, onDone, context); }));
        outcomes.push_back(check());
        delete_StringList(recipients);
        delete_Message(message);
    }
    EXPECT_TRUE(server.platformPosts().empty());
    KXCoreLiteAPI_resume(api);

    for (std::future<Outcome>& outcome : outcomes)
        EXPECT_EQ(outcome.get().state, 1);
    ASSERT_EQ(server.platformPosts().size(), 10u);
    EXPECT_EQ(Json::parse(server.platformPosts()[0].content)["main_text"]["owner"], "ぽむ");
}

TEST(LoginKit, ReportsABadArgumentInsteadOfUsingIt) {
    static int reports = 0;
    SWIGRegisterExceptionArgumentCallbacks_KXCoreLite([](const char*, const char*) { ++reports; });
    void* list = new_StringList__SWIG_0();
    StringList_Add(list, nullptr);
    StringList_RemoveAt(list, -1);
    EXPECT_EQ(new_Error__SWIG_1(nullptr), nullptr);
    EXPECT_EQ(reports, 3);
    delete_StringList(list);
}

} // namespace
} // namespace Standins
