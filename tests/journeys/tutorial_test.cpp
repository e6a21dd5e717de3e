/*
 * Takes a new player through the tutorial: in one go, with failing requests on the way, and broken
 * off at chosen lines and resumed. The script first_run.drive is the common source, and
 * firstRunThrough cuts its beginning out for the tests that stop midway. From there followToTheEnd
 * finds its own way by the controls on offer, and expectFinished compares the server's player with
 * what the game shows. A fault hook stays in place until the test sets an empty one.
 */
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/scene/world.h"
#include "shell/main.h"
#include "tests/journeys/journey.h"

#include <gmock/gmock.h>

namespace {

using Kavo::Pomu::App::PomuData;

class TutorialJourney : public Testing::Journey {
protected:
    /// The first run up to and including that line.
    static std::string firstRunThrough(const std::string& line) {
        // The line is sought between two line breaks, so a part of a line does not match, nor does
        // the script's first line. The 2 counts both breaks: in "a\nb\nc\n" the line "b" is found
        // at 1, and 1 + 1 + 2 = 4 characters give "a\nb\n". The result thus ends in a break, and
        // further steps can be appended.
        const std::string whole = script("first_run.drive");
        const auto at = whole.find('\n' + line + '\n');
        if (at == std::string::npos)
            throw std::logic_error("the first run has no line " + line);
        return whole.substr(0, at + line.size() + 2);
    }

    /// Plays as one who knows nothing: presses whatever can be pressed, which must be one thing at a time.
    void followToTheEnd() {
        constexpr int kMostTaps = 80;
        for (int taps = 0; PomuData::isTutorial(); ++taps) {
            // An ASSERT leaves only this function, which must return void for it; the calling test
            // carries on.
            ASSERT_LT(taps, kMostTaps) << "the tutorial goes in circles";
            // The end of the tutorial also ends the wait, as there may be nothing more to offer
            // then.
            game().waitUntil([&] { return !offers().empty() || !PomuData::isTutorial(); }, "a way on");
            const auto offered = offers();
            // Asked again because the tutorial may have ended during the wait, and the controls
            // are then those of the ordinary game.
            if (!PomuData::isTutorial())
                break;
            // Several rings may be offered together and the first is taken; anything else must
            // stand alone. The message may read offered[1], since a list that is not empty fails
            // here only with two or more.
            if (!offered.front().name.starts_with("Ring"))
                ASSERT_EQ(offered.size(), 1U) << offered[0].path << " and " << offered[1].path;
            game().tap(offered.front().point);
            game().run(30);
        }
    }

    void expectFinished() {
        const Standins::Player player = server().player();
        EXPECT_EQ(player.tutorialStep, Standins::kTutorialFinished);
        EXPECT_EQ(player.freeCandy, 350) << "the first bonus is paid once";
        EXPECT_EQ(player.book.size(), 1U);
        EXPECT_GT(PomuData::foodAmt(), 90);
        EXPECT_THAT(Device::services().attribution.calls(),
                    testing::Contains("sendEvent tutorial_end").Times(1));
        // The same 350 as on the server, now on the screen.
        play("see 350");
        EXPECT_TRUE(game().find("Presents") && game().find("Add") && game().find("Menu"));
    }

private:
    std::vector<Drive::Control> offers() {
        auto controls = game().controls();
        // The bowl is not of the kind "button", so it is let through only while the text asks for
        // it. At other times it would count as a second way on.
        const bool isBowlWanted = game().shows("Tap the bowl");
        std::erase_if(controls, [&](const Drive::Control& control) {
            return control.kind != "button" && !(isBowlWanted && control.name == "Esa01(Clone)");
        });
        return controls;
    }
};

TEST_F(TutorialJourney, TheFirstRunLeadsFromTheMovieToTheFirstVisitor) {
    play(script("first_run.drive"));
    settleAtHome();
    expectFinished();
}

TEST_F(TutorialJourney, TheDomeHoldsStillAndAFailedRefillIsTriedAgain) {
    play(kGuestSignIn);
    play("see Loading\nsee Hello, keeper!"); // The movie ends by itself.
    // Pages are turned until the bowl is asked for, so their number may change.
    while (!game().shows("Tap the bowl"))
        play("press Next\nrun 3");
    // An equal screen position after the drag and the pinch means that the view has neither moved
    // nor zoomed.
    const Engine::Vec2 bowl = game().find("Esa01(Clone)").value().point;
    play("drag 100 300 300 300\npinch 250 300 200\nrun 5");
    EXPECT_EQ(game().find("Esa01(Clone)").value().point, bowl);

    server().setFaultHook([](const Standins::Request& request) {
        // A status of 0 spoils nothing, so the other requests are answered as usual.
        return Standins::Fault{.httpStatus = request.path == "/api/food/initialize/" ? 503 : 0};
    });
    play("press Esa01(Clone)\npress Refill\npress Cancel\nsee Tap the bowl");
    EXPECT_EQ(server().player().tutorialStep, 1);
    server().setFaultHook({});
    play("press Esa01(Clone)\npress Refill\nsee Delicious");
    EXPECT_EQ(server().player().tutorialStep, Standins::kTutorialFed);
}

TEST_F(TutorialJourney, LoadingTheSceneAgainAfterTheRefillDoesNotAskForAnother) {
    server().setFaultHook([](const Standins::Request& request) {
        return Standins::Fault{.drop = request.path.ends_with("/prop_trampoline")};
    });
    // The refill is done by now, and the dropped file makes the scene's load fail. After OK the
    // tutorial must go on from the refill instead of asking for it again.
    play(firstRunThrough("press Ring3") + "press Yes\nsee Load Data Error");
    server().setFaultHook({});
    play("press OK\nsee Delicious!");
    followToTheEnd();
    expectFinished();
}

TEST_F(TutorialJourney, ANewPlayerGetsOnWithoutTheMovieThatAnEarlierOneUsedUp) {
    play("until Title");
    Kavo::Pomu::App::Main::DestroyMovie();
    play(kGuestSignIn);
    play("see Hello, keeper!");
}

TEST_F(TutorialJourney, TheMovieDoesNotStayOverTheTitleAfterARestartThatFails) {
    play(kGuestSignIn);
    play("until Home");
    // Makes sure that there is a movie, or its absence further down would prove nothing.
    ASSERT_TRUE(Engine::World::find("/Movie"));
    server().setFaultHook([](const Standins::Request& request) {
        return Standins::Fault{.httpStatus = request.path == "/api/boot/" ? 503 : 0};
    });
    // During the tutorial a pause of 5 seconds is enough for a restart, whose boot fails here.
    play("away 5\npress Cancel\nuntil Title");
    EXPECT_FALSE(Engine::World::find("/Movie"));
    server().setFaultHook({});
    play("press Start\nuntil Home\npress Skip\nsee Hello, keeper!");
}

struct Interruption {
    const char* name;
    /// The last line of the first run that is played.
    const char* line;

    // GoogleTest finds this function by the argument's type and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const Interruption& each, std::ostream* out) { *out << each.name; }
};

class InterruptedTutorial : public TutorialJourney, public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedTutorial, LeadsOnToItsEnd) {
    playEarlier(firstRunThrough(GetParam().line));
    play("press Start\nuntil Home");
    // Were the tutorial already over, followToTheEnd would return at once and the case would test
    // nothing.
    ASSERT_TRUE(PomuData::isTutorial());
    followToTheEnd();
    expectFinished();
}

// The second entry must be a whole line of first_run.drive; firstRunThrough throws if it is not
// there.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedTutorial,
                         testing::Values(Interruption{"Movie", "until Home"},
                                         Interruption{"Welcome", "see Hello, keeper!"},
                                         Interruption{"Refilling", "press Refill"},
                                         Interruption{"Fed", "see Delicious!"},
                                         Interruption{"PlacedButUnreported", "see 設置しました"},
                                         Interruption{"Placed", "see No peeking!"},
                                         Interruption{"Bonus", "see Your visitors left you some candy."},
                                         Interruption{"LastPage", "see Have fun!"}));

} // namespace
