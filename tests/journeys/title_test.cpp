/*
 * Plays scripted finger steps from the title screen onwards and checks what sign-in, downloads,
 * the back key and pauses leave behind. Scripts drive the game while the test server keeps the
 * accounts, so its number of player ids tells a resumed account from a second one. Trouble comes
 * from stopping that server, from failRequests, which the tests lift with nullptr, and from the
 * KXCoreLite switches, which are set just before the step they are to spoil. The fixture's
 * counters of heartbeats, boots and built homes show whether a pause restarted the game.
 */
#include "common/utils/debug.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "device/web/web_view.h"
#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "signin/account.h"
#include "standins/loginkit/entries.h"
#include "tests/journeys/shell_journey.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using Common::Account, Common::AccountType;

class TitleJourney : public Testing::ShellJourney {
protected:
    // Changes the scene without signing out, so the next press of Start can resume the same
    // account.
    void backToTitle() {
        Main::SceneChange("", "Title");
        play("until Title");
    }
};

TEST_F(TitleJourney, ANewGuestAgreesToTheTermsAndReturnsWithOneTap) {
    play("until Title");
    EXPECT_EQ(game().find("Server").has_value(), Debug::isDebugBuild);
    play("press Start\nsee 1. Pomu is free\npress Disagree\nrun 2");
    EXPECT_FALSE(World::findComponent<Device::WebView>()) << "the page that was left goes with its pictures";
    play("press Start\nsee 1. Pomu is free");
    // The line lies below the visible part of the page and appears once the drag has moved the
    // text up by 550.
    EXPECT_FALSE(game().shows("Be kind"));
    play("drag 250 700 250 150\nsee Be kind");
    EXPECT_FALSE(PomuData::isAgreeTermsOfService());
    play("press Agree");
    play(kAsGuest);
    play("see Tip\nsee %\nuntil Home");
    EXPECT_FALSE(World::isLoaded("Title"));
    EXPECT_FALSE(game().shows("Tip"));

    // Neither the terms nor the choice of sign-in comes up again: one press leads Home, and a
    // single player id proves that no second account was made.
    backToTitle();
    play(fmt::format("see {}\npress Start\nuntil Home", server().player().id));
    EXPECT_EQ(server().playerIds().size(), 1U);
}

TEST_F(TitleJourney, APlatformPlayerIsGreetedAndRegisteredOnce) {
    play(kToWelcome);
    KXCoreLite_failNext(17);
    play("press Sign in with Vesk\nsee didn't accept\npress OK");
    play("press Play as a guest\npress Sign in\nsee You're signed in\npress OK\nuntil Home");
    backToTitle();
    play("press Start\nuntil Home");
    // The player has reached Home twice by now, but only the first sign-in may report a
    // registration.
    EXPECT_THAT(Device::services().attribution.calls(), testing::Contains("sendEvent registration").Times(1));

    // With the authorisation gone, even a pause of 5 seconds ends at the title, signed out and
    // before any heartbeat was sent.
    KXCoreLite_expireAuthorisation();
    play("away 5\nuntil Title");
    EXPECT_EQ(Account::LoginType(), AccountType::NONE);
    EXPECT_EQ(heartbeats, 0);
}

TEST_F(TitleJourney, AKitThatFailsInsideItsStartIsToldAndTheGameGoesOn) {
    // Set before the first play, so that it strikes while the game starts.
    KXCoreLite_failNextCall();
    play("see OK\npress OK\nuntil Title");
    EXPECT_TRUE(Main::isInitEnd());
}

TEST_F(TitleJourney, AKitThatFailsInsideACallSendsTheSignInBackToTheTitle) {
    play(kToWelcome);
    KXCoreLite_failNextCall();
    // The first attempt fails and lands on the title, hence the second press of Start.
    play("press Sign in with Vesk\npress Start\npress Sign in with Vesk\npress OK\nuntil Home");
    KXCoreLite_failNextCall();
    play("away 5\nuntil Title");
    EXPECT_EQ(Account::LoginType(), AccountType::NONE);

    KXCoreLite_failNextCall();
    play("press Start");
    play(kAsGuest);
    play("see sign you in\npress OK\nsee Start");
}

TEST_F(TitleJourney, OnlyTheResetButtonGivesAStoredGuestUp) {
    bootGuest();
    // Finalize ends the sign-in but leaves the stored guest, which is what makes playing as a
    // guest raise the question again.
    const auto reachQuestion = [&] {
        Account::Finalize(AccountType::NONE);
        backToTitle();
        play("press Start");
        play(kAsGuest);
        play("see lost for good\nrun 30");
    };
    reachQuestion();
    // The back key decides nothing: the same choice asks again, and Carry on then keeps the one
    // player.
    play("back");
    play(kAsGuest);
    play("press Carry on\nuntil Home");
    EXPECT_EQ(server().playerIds().size(), 1U);

    reachQuestion();
    play("press New guest\nuntil Home");
    EXPECT_EQ(server().playerIds().size(), 2U);
}

TEST_F(TitleJourney, ClearingDataForgetsThePlayerAndTheCache) {
    bootGuest();
    backToTitle();
    play("press Clear data\npress No\nrun 30");
    EXPECT_TRUE(Account::HasRestorableGuest());
    // An assertion, because the later check that the folder is gone would prove nothing if it had
    // never existed.
    ASSERT_TRUE(exists(options.dataFolder / "bundles"));

    play("press Clear data\nsee lost for good\npress Yes\nrun 30");
    EXPECT_FALSE(Account::HasRestorableGuest());
    EXPECT_FALSE(exists(options.dataFolder / "bundles"));
    EXPECT_FALSE(game().shows(std::to_string(server().player().id)));
    play("press Start\nsee Terms of Service");
}

TEST_F(TitleJourney, TheBackKeyAsksToExitAndAlsoDismissesTheQuestion) {
    play("until Title\nback\nsee Leave Pomu\nrun 30\nback\nrun 60");
    EXPECT_FALSE(Main::isPopupOpen());
    EXPECT_FALSE(Application::quitRequested());
    play("back\npress Yes");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(TitleJourney, StartUpWaitsForTheNetworkAndRetriesEachDownload) {
    struct Network : Device::Network {
        bool isReachable() const override { return up; }
        bool up = false;
    };
    auto* network = new Network;
    // The service takes ownership; the raw pointer is kept only to switch `up` later.
    Device::services().network.reset(network);
    server().stop();
    play("see 通信に失敗しました\npress OK\nrun 30\nsee 通信に失敗しました");
    // The obstacles go one by one: first the network, then the stopped server, then the failing
    // "datamst" requests. The changed message shows that OK really tried again.
    network->up = true;
    play("press OK\nsee Load Data Error");

    failRequests("datamst");
    server().start();
    play("press OK\nrun 15\nsee Load Data Error");
    failRequests(nullptr);
    play("press OK\nuntil Title");
    EXPECT_TRUE(Main::isInitEnd());
}

TEST_F(TitleJourney, WithoutMasterDataTheTitleOffersToLoadItAndGoesNoFurther) {
    server().stop();
    // Leaves by the back key, which gives the load up, where OK would try it again.
    const auto dismiss = [&] { play("see Load Data Error\nrun 30\nback\nrun 15"); };
    dismiss();
    dismiss();
    play("until Title\npress Start");
    dismiss();
    EXPECT_FALSE(game().shows("Terms of Service"));

    server().start();
    // The running server alone is not enough: Start still reports the missing data, and it is OK
    // that loads it.
    play("press Start\nsee Load Data Error\npress OK\npress Agree");
    play(kAsGuest);
    play("until Home");
}

TEST_F(TitleJourney, SignInAndBootRecoverFromAServerThatIsDown) {
    play(kToWelcome);
    // Stopped only after the welcome screen, so that the failure falls on the sign-in and not on
    // the downloads.
    server().stop();
    play(kAsGuest);
    play("press Try again\nrun 15\npress Cancel\npress Start");
    play(kAsGuest);
    play("see Can't connect");

    // Set before the server returns, so that the account is created but its boot fails. The next
    // Start must then resume that account, which the single id confirms.
    failRequests("/boot/");
    server().start();
    play("press Try again\nrun 15\npress Cancel");
    failRequests(nullptr);
    play("press Start\nuntil Home");
    EXPECT_EQ(server().playerIds().size(), 1U);
}

TEST_F(TitleJourney, OnlyALongPauseOrTheTutorialRestartsTheGame) {
    play("until Title\naway 600\nrun 30");
    bootGuest();
    // Waits for the heartbeat and then for its answer before looking for Home, since the old Home
    // would satisfy "until Home" at once. A restart shows as a higher homesBuilt.
    const auto restartsAfter = [&](int seconds) {
        const int before = homesBuilt;
        const int beats = heartbeats;
        game().away(seconds);
        game().waitUntil([&] { return heartbeats > beats; }, "a heartbeat");
        const Task calls = inScene(Main::WaitLoadingApi());
        game().waitUntil([&] { return !calls.running(); }, "its answer");
        play("run 10\nuntil Home");
        return homesBuilt > before;
    };
    EXPECT_EQ(heartbeats, 0);
    EXPECT_FALSE(restartsAfter(30));
    EXPECT_TRUE(restartsAfter(61));
    EXPECT_EQ(boots, 2);

    PomuData::disableRestart = true;
    EXPECT_FALSE(restartsAfter(600));
    PomuData::disableRestart = false;

    // The game learns of the edited step through the restart after 61 seconds; from then on a
    // pause of one second is enough.
    server().editPlayer([](Standins::Player& player) { player.tutorialStep = 2; });
    EXPECT_TRUE(restartsAfter(61));
    EXPECT_TRUE(restartsAfter(1));
}

TEST_F(TitleJourney, ARestartWhoseBootIsGivenUpShowsTheTitleScreen) {
    bootGuest();
    failRequests("/boot/");
    play("away 61\npress Cancel");
    failRequests(nullptr);
    play("press Start\nuntil Home");
}

TEST_F(TitleJourney, APlatformSignInAfterAFailedGuestSignUpIsTheOneResumed) {
    play(kToWelcome);
    // The guest is refused on the server, so the platform account must be the only one stored and
    // the one that a later Start resumes.
    failRequests("/account/create/guest/");
    play(kAsGuest);
    play("press Cancel\nuntil Title");
    failRequests(nullptr);
    play("press Start\npress Sign in with Vesk\nuntil Home");
    EXPECT_EQ(Account::LoginType(), AccountType::VESK);

    backToTitle();
    play("press Start\nuntil Home");
    EXPECT_EQ(server().playerIds().size(), 1U);
}

TEST_F(TitleJourney, TheViewerWithoutASessionNeitherBeatsNorRestarts) {
    play("until Title\npress Viewer\nuntil Viewer\naway 600\nrun 60");
    EXPECT_EQ(heartbeats, 0);
    EXPECT_TRUE(World::isLoaded("Viewer"));
    EXPECT_FALSE(World::isLoaded("Title") || Main::isPopupOpen());
}

using TallScreen = Testing::Journey;

TEST_F(TallScreen, IsRenderedAtMostNineHundredPixelsHigh) {
    options.size = {720, 1280};
    play("until Title");
    // The height of 1280 is cut to 900 and the width follows: 720 * 900 / 1280 = 506.25, so 506.
    // DeviceHeight still tells the real height.
    EXPECT_EQ(Screen::size(), (Size{506, 900}));
    EXPECT_EQ(Kavo::Pomu::App::Main::DeviceHeight(), 1280);
    play("press Start\npress Agree\nsee Play as a guest");
}

} // namespace
