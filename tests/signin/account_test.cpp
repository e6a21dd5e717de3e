/*
 * Signs guests and platform players in against the local server and checks the code and flag that
 * come back, then what the sign-in left behind. The player id from a boot shows whether two
 * sign-ins reached the same account, while KeyChain and the preferences show what was stored.
 * Faults are armed before the call that should meet them, with spoil for the server and the
 * KXCoreLite_ entries for the kit. Access token, preferences and data folder outlive a single
 * call, so the steps inside a test depend on their order.
 */
#include "engine/core/prefs.h"
#include "signin/key_chain.h"
#include "tests/signin/signin_test.h"

namespace {

using Kavo::Pomu::App::Common::AccountType;
using KXCoreLite::Kit;
using enum Kavo::Pomu::App::MessageCode;
using namespace testing;

const std::tuple kSignedIn{SUCCESS, false};
const std::tuple kServerFailure{NETWORK_ERROR_SERVER, true};

class SignIn : public Testing::SignInTest {
protected:
    Engine::Path prefsFile = dataFolder / "preferences.json";
};

TEST_F(SignIn, AGuestComesBackAsTheSamePlayer) {
    EXPECT_THAT(history(), FieldsAre(AccountType::NONE, SUCCESS, false, false));
    ASSERT_EQ(asGuest(), kSignedIn);
    Account::Finalize(AccountType::GUEST);
    const std::string player = bootedPlayer();

    const auto credentials = KeyChain::GetGuestUser();
    EXPECT_THAT(credentials, ElementsAre(MatchesRegex("g[0-9A-F]{32}"), MatchesRegex("[0-9]{10}"), Ne("")));
    for (const std::string& secret : credentials)
        EXPECT_THAT(Engine::Files::readText(prefsFile), Not(HasSubstr(secret)));

    // Forgetting the token and reopening the preferences imitates a new start, so the guest found
    // next has to come from what was stored.
    Account::setAccessToken(std::nullopt);
    Engine::Prefs::open(prefsFile);
    EXPECT_THAT(history(), FieldsAre(AccountType::GUEST, SUCCESS, false, true));
    ASSERT_EQ(asGuest(), kSignedIn);
    EXPECT_EQ(bootedPlayer(), player);

    // With the marker unreadable the stored guest does not count as restorable, so the next
    // sign-in creates another player instead of failing.
    Engine::Prefs::setString(KeyChain::kUserCreated, "damaged");
    EXPECT_FALSE(Account::HasRestorableGuest());
    ASSERT_EQ(asGuest(), kSignedIn);
    EXPECT_NE(bootedPlayer(), player);

    Account::Drop(AccountType::NONE);
    EXPECT_FALSE(Engine::Prefs::has(KeyChain::kUserUUID));
}

TEST_F(SignIn, AFailedSignupFailsEvenWithAnOldToken) {
    // The old token is there so that a signup which fails cannot pass for a success because some
    // token exists.
    Account::setAccessToken("old");
    for (const Standins::Fault& fault :
         {Standins::Fault{.httpStatus = 500}, Standins::Fault{.refusal = 6000000}}) {
        spoil("/api/account/create/guest/", fault);
        EXPECT_EQ(asGuest(), kServerFailure);
        EXPECT_FALSE(Engine::Prefs::has(KeyChain::kUserUUID));
    }
}

TEST_F(SignIn, AGuestWhoCannotBeStoredDoesNotStart) {
    const Engine::Path blocked = dataFolder / "blocked";
    // Nothing can be created beneath a path that is a plain file, so writes there fail whatever
    // rights the process has.
    Engine::Files::replace(blocked, "a file where the folder should be");
    // First the key that seals the credentials has no place, then the preferences have none.
    for (const bool keyIsBlocked : {true, false}) {
        Engine::Application::setDataFolder(keyIsBlocked ? blocked : dataFolder.path());
        Engine::Prefs::open((keyIsBlocked ? dataFolder.path() : blocked) / "preferences.json");
        EXPECT_EQ(asGuest(), kServerFailure);
        EXPECT_FALSE(Engine::Prefs::has(KeyChain::kUserUUID));
    }
}

TEST_F(SignIn, NoFailureCostsTheGuestItsCredentials) {
    ASSERT_EQ(asGuest(), kSignedIn);
    // Taken before the faults and compared after the last of them, platform sign-ins and takeovers
    // included.
    const auto credentials = KeyChain::GetGuestUser();

    spoil("/api/account/login/guest/", {.drop = true});
    EXPECT_EQ(asGuest(), kServerFailure);
    Kit::call<"KXCoreLite_failNext">(31);
    EXPECT_EQ(asGuest(), std::tuple(NETWORK_ERROR_VESK, false));

    // A row is the kit's code, the message expected and the flag expected: 2 and 3 give the same
    // message, but of the two just 3 sets the flag.
    const std::tuple<int, MessageCode, bool> kitFailures[] = {{0, NETWORK_ERROR_VESK, false},
                                                              {2, NETWORK_ERROR_VESK, false},
                                                              {3, NETWORK_ERROR_VESK, true},
                                                              {17, EC_LOGIN_WEB_AUTH_FAIL, true},
                                                              {30, NETWORK_ERROR_VESK, true}};
    for (const auto& [kitCode, code, toWelcome] : kitFailures) {
        Kit::call<"KXCoreLite_failNext">(kitCode);
        EXPECT_EQ(atPlatform(), std::tuple(code, toWelcome)) << kitCode;
    }
    for (const int withError : {0, 1}) {
        Kit::call<"KXCoreLite_cancelNextLogin">(withError);
        EXPECT_EQ(atPlatform(), std::tuple(NETWORK_ERROR_VESK, true));
    }
    for (const bool takeover : {false, true}) {
        for (const Standins::Fault& fault :
             {Standins::Fault{.httpStatus = 500}, Standins::Fault{.refusal = 2999999}}) {
            // Empties the list of events from earlier rounds, because the check below accepts
            // exactly one event for this sign-in.
            takeEvents();
            spoil(takeover ? "/api/account/takeover/" : "/api/account/login/", fault);
            EXPECT_EQ(atPlatform(takeover), kServerFailure);
            EXPECT_THAT(takeEvents(), ElementsAre(StartsWith(fault.refusal ? "alert" : "error")));
        }
    }
    EXPECT_EQ(KeyChain::GetGuestUser(), credentials);
}

TEST_F(SignIn, AFailureInsideAKitCallIsAKitFailureLikeAnyOther) {
    const auto failNextCall = [] { Kit::call<"KXCoreLite_failNextCall">(); };
    const std::tuple kKitFailure{NETWORK_ERROR_VESK, false};
    failNextCall();
    EXPECT_EQ(asGuest(), kKitFailure);
    failNextCall();
    EXPECT_EQ(atPlatform(), kKitFailure);

    ASSERT_EQ(atPlatform(), std::nullopt);
    Account::Finalize(AccountType::VESK);
    failNextCall();
    const Engine::Reply<AccountType, MessageCode, bool> onResume;
    finish(Account::IsAuthValid(onResume));
    // A check that could not be made is not an expired login, so the flag is false here, where the
    // expiry test expects true.
    EXPECT_TRUE(onResume.is(AccountType::VESK, NETWORK_ERROR_VESK, false));
}

TEST_F(SignIn, APlatformLoginHoldsUntilItExpires) {
    ASSERT_EQ(atPlatform(), std::nullopt);
    Account::Finalize(AccountType::VESK);
    EXPECT_NE(Account::DisplayName(), "");
    const std::string player = bootedPlayer();
    EXPECT_THAT(history(), FieldsAre(AccountType::VESK, SUCCESS, false, true));

    // The first check reports the expiry and the token goes with it, which is why the second check
    // finds none.
    Kit::call<"KXCoreLite_expireAuthorisation">();
    const Engine::Reply<AccountType, MessageCode, bool> onResume;
    finish(Account::IsAuthValid(onResume));
    EXPECT_TRUE(onResume.is(AccountType::VESK, NETWORK_ERROR_VESK, true));
    const Engine::Reply<KXService::Failure> check;
    finish(KXService::IsAuthValid(check));
    EXPECT_THAT((*check).value().ToString(), StartsWith("EC_NOT_EXIST_ACCESS_TOKEN:")) << "it was deleted";

    ASSERT_EQ(atPlatform(), std::nullopt);
    EXPECT_EQ(bootedPlayer(), player);
}

TEST_F(SignIn, ATakeoverThatSucceedsOnItsRetryKeepsTheGuestsGame) {
    ASSERT_EQ(asGuest(), kSignedIn);
    const std::string player = bootedPlayer();
    shell->retries = 1;
    // The answer is lost rather than the request, so the one retry can meet a takeover that the
    // server has already carried out.
    spoil("/api/account/takeover/", {.dropAnswer = true});
    EXPECT_EQ(atPlatform(true), std::nullopt);
    EXPECT_FALSE(Account::HasRestorableGuest());
    EXPECT_EQ(bootedPlayer(), player);
    EXPECT_TRUE(server.player().onPlatform);
}

} // namespace
