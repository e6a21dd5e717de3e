/*
 * Drives the creature book through its controls and compares the scene, the page's icons and the
 * server's player with what should follow. Each test arrives as a guest with the same seeded
 * creatures, and most open a profile before the case begins. The later tests set a fault hook on
 * the server to delay, refuse or hold calls, then check that no wrong creature, loading cover or
 * restart ban stays behind. Steps within a test build on each other, since the open page and the
 * profile carry over from one script to the next.
 */
#include "data/pomu_data.h"
#include "screens/book/chara_book_ctrl.h"
#include "shell/main.h"
#include "tests/journeys/book_journey.h"

#include <atomic>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using Kavo::Pomu::App::PomuData;
using Kavo::Pomu::App::Home::Cpnt::CharaIconsItemCpn;
using Kavo::Pomu::App::Home::Ctrl::CharaBookCtrl;
using testing::IsEmpty;

namespace {

class Book : public Testing::BookJourney {
protected:
    // The motion is checked only after the creature has settled, so the book has to stay in that
    // state once the turn is over.
    void turn(const std::string& gesture, const std::string& motion, const std::string& model) {
        play(gesture);
        expectAloneOnBook(model);
        EXPECT_TRUE(plays("Book", motion)) << "on the way to " << model;
    }

    /// Any tile of the page in view leads to it.
    const CharaIconsItemCpn& page() { return *control("Slot0").getInParents<CharaIconsItemCpn>(); }
};

TEST_F(Book, ListsCreaturesAndTurnsThroughTheirProfiles) {
    arriveAsGuest(meetCreatures);
    play("press Menu\npress Book\nsee 01/02");
    EXPECT_TRUE(page()._imgVisiting[0]->enabled() && page()._imgNewIcon[0]->enabled());
    EXPECT_FALSE(page()._imgVisiting[1]->enabled());
    EXPECT_FALSE(game().find("Slot2")) << "not met";

    play("press Next\nsee 02/02\npress Dozy");
    expectAloneOnBook("Dozy");
    EXPECT_TRUE(plays("Book", "Start01"));
    EXPECT_TRUE(PomuData::disableRestart);
    // The four met creatures form a ring in the order Pomi, Lopple, Tuftle, Dozy. Next from Dozy,
    // the last, therefore leads to Pomi, and Previous leads back again.
    turn("press Next", "Fore01", "Pomi");
    turn("press Previous", "Back01", "Dozy");
    // A drag to the right counts as Previous, so it goes from Dozy to Tuftle.
    turn("drag 100 200 400 200", "Back01", "Tuftle");
    EXPECT_FALSE(game().find("FavouriteGoods")) << "it has none";
    turn("press Previous", "Back01", "Lopple");

    // The 12 is the number of Lopple's visits to the swing, as seeded by meetCreatures.
    play("see One ear listens\nsee Hops to conclusions\nsee 12");
    EXPECT_FALSE(game().shows("bookmark")) << "the third line is locked";
    // The first tap misses the creature and must leave it idle. The second lands on it.
    play("tap 30 130\nrun 5");
    EXPECT_TRUE(plays("Lopple", "Idle"));
    play("tap 253 280\nrun 5");
    EXPECT_TRUE(plays("Lopple", "TapReaction01"));

    // The back key closes one thing at a time.
    play("press Name\nrun 5\nback\nrun 30");
    EXPECT_TRUE(game().find("Likes")) << "it ends only the edit";
    // The profile was opened from the second page of the list and closes back onto it, so Previous
    // is needed to reach the tile of Lopple, now the favourite.
    play("press Favourite\npress Likes\npress About\nback\npress Previous\nsee 01/02\nrun 30");
    EXPECT_FALSE(PomuData::disableRestart);
    EXPECT_THAT(creatures(), IsEmpty());
    EXPECT_TRUE(page()._imgFavorites[1]->enabled());
    EXPECT_FALSE(page()._imgNewIcon[1]->enabled());
    play("back\npress Menu\nsee Lottery");
}

// Names are trimmed and cut by UTF-16 units, where 𠮷 takes two. "12345678𠮷" has 8 + 2 = 10 units
// and stays whole, while "123456789𠮷" would have 11 and loses the entire character, not half of
// it. " 123456789 x" first sheds its leading space, is cut to "123456789 " and then sheds the
// trailing one.
TEST_F(Book, KeepsTheNameAndTheFavouriteOverARestart) {
    arriveAsGuest(meetCreatures);
    openProfile(1, "Lopple");
    // One space ends the command, so two belong to the typed name. Without them it has eleven
    // units, and the last letter is dropped.
    play("press Name\ntype   みみちゃんとЗайка\npress Favourite");
    game().waitUntil([&] { return server().player().favourite == kLopple; }, "the favourite");
    // The profile and the book are closed before the long absence, because an open profile bans
    // restarts.
    play("back\npress Close\npress Menu\nback\nrun 30\naway 120");
    game().waitUntil([&] { return game().scene() == "Title"; }, "the restart");

    settleAtHome();
    play("press Menu\npress Book\nsee みみちゃんとЗайк");
    EXPECT_EQ(server().player().book.at(kLopple).name, "みみちゃんとЗайк");
    EXPECT_TRUE(page()._imgFavorites[1]->enabled());

    // The limit is ten 16-bit units.
    for (const auto& [typed, kept] : {std::pair{"12345678𠮷", "12345678𠮷"},
                                      {"123456789𠮷", "123456789"},
                                      {"𠮷𠮷𠮷𠮷𠮷𠮷", "𠮷𠮷𠮷𠮷𠮷"},
                                      {" 123456789 x", "123456789"}})
        EXPECT_EQ(CharaBookCtrl::PerformCharaNameEdit(typed), kept);
}

TEST_F(Book, PutsBackWhatTheServerDidNotTake) {
    arriveAsGuest(meetCreatures);
    openProfile(1, "Lopple");
    // Both the name and the favourite are sent to paths with this part, so one fault covers the
    // two changes below.
    spoil("/chara/", {.httpStatus = 500});
    play("press Name\ntype Nibbles\npress Cancel\nsee Lopple\nrun 30");
    EXPECT_FALSE(game().shows("Nibbles"));
    play("press Favourite\npress Cancel\nrun 30");
    EXPECT_TRUE(game().find("Favourite"));
    EXPECT_FALSE(game().find("Unfavourite"));
}

TEST_F(Book, GoesThroughAPlacementAndBackToTheProfile) {
    arriveAsGuest(meetCreatures);
    openProfile(1, "Lopple");
    play("press FavouriteGoods\nsee Swing\nrun 30\nback\npress Likes");
    expectAloneOnBook("Lopple");

    play("press Liked0\npress Place\npress Ring2");
    // The book stands empty while the placement waits for its confirmation. Yes then brings back
    // the same profile.
    EXPECT_THAT(creatures(), IsEmpty());
    play("press Yes");
    expectAloneOnBook("Lopple");
    // Ring2 is index 2 of the dome's motions, and zero means an empty place.
    EXPECT_NE(server().player().dome.motions[2], 0);
    play("tap 253 280\nrun 5");
    EXPECT_TRUE(plays("Lopple", "TapReaction01"));
    play("press Close\nsee 01/02\npress Close\npress Menu\nsee Lottery");
}

TEST_F(Book, NeverShowsALateCreatureOrKeepsItsCover) {
    arriveAsGuest(meetCreatures);
    openProfile(0, "Pomi");

    // Lopple is asked for first, and arrives last.
    spoil("chr_lopple", {.stall = 1500ms});
    // From Pomi the three presses ask for Lopple, Tuftle and Dozy. The 45 frames let Lopple's
    // stalled request set out before the page turns on.
    play("press Next\nrun 45\npress Next\npress Next");
    // Looking after every single frame catches even a creature that shows for a moment. Nothing at
    // all is fine while Dozy is still loading.
    for (int frame = 0; frame < 120; ++frame, game().run(1))
        ASSERT_THAT(creatures(), testing::AnyOf(IsEmpty(), testing::ElementsAre("Dozy")));
    expectAloneOnBook("Dozy");

    // It arrives while its goods lie over the profile.
    play(
        "press Next\npress Next\nsee One ear listens\nrun 15\npress FavouriteGoods\nsee Swing\nrun 60\nback");
    expectAloneOnBook("Lopple");

    // The profile closes while a page is still turning.
    for (const int frames : {1, 4, 30}) {
        // The three waits close the profile at different stages of the turn, from its first frame
        // to half a second's worth at 60 frames a second.
        play(fmt::format("press Next\nrun {}\nback\nrun 90", frames));
        EXPECT_FALSE(isLoading()) << frames;
        EXPECT_THAT(creatures(), IsEmpty()) << frames;
        // Opening another profile afterwards shows that the abandoned turn left nothing that could
        // disturb the next one.
        play("press Slot0");
        expectAloneOnBook("Pomi");
    }
}

TEST_F(Book, CanBeLeftWhenACreatureFailsToLoad) {
    arriveAsGuest(meetCreatures);
    spoil("chr_lopple", {.httpStatus = 404});
    // The texts do not depend on the model, so they appear although the creature never does and
    // the cover stays up.
    play("press Menu\npress Book\npress Slot1\nsee One ear listens\nrun 90");
    EXPECT_THAT(creatures(), IsEmpty());
    EXPECT_TRUE(isLoading());
    play("press Next\nsee Tuftle\npress Close\nrun 30");
    EXPECT_FALSE(isLoading());

    // Neither the cover nor the ban on restarts outlives a scene that ends under an open profile.
    constexpr int kBackToTitle = 4'000'001;
    play("press Slot1\nsee One ear listens");
    // The refusal replaces the missing model as the trouble. Confirming its message sends the game
    // to the title with Lopple's profile still open.
    spoil("/chara/", {.refusal = kBackToTitle});
    play("press Favourite\npress OK\nuntil Title");
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(PomuData::disableRestart);
}

TEST_F(Book, ASlowCallLeavesTheNextChangeToItsOwnCreature) {
    arriveAsGuest(meetCreatures);
    openProfile(1, "Lopple");
    // The book's calls wait while they are held, for ten seconds at most.
    const auto held = std::make_shared<std::atomic<bool>>(true);
    const auto calls = std::make_shared<std::atomic<int>>(0);
    server().setFaultHook([held, calls](const Standins::Request& request) {
        if (request.path.find("/chara/") != std::string::npos) {
            for (int wait = 0; *held && wait < 1000; ++wait)
                std::this_thread::sleep_for(10ms);
            // A call is counted when it is let go, not when it arrives, so the counter says how
            // many have passed the gate.
            ++*calls;
        }
        return Standins::Fault{};
    });
    // Lets the held calls go until `count` have passed since the start of the test, hence 2 and
    // then 4. That the server has let a call go does not mean that the game has its answer, so a
    // second wait follows.
    const auto answer = [&](int count) {
        *held = false;
        game().waitUntil([&] { return *calls == count; }, "the calls");
        // The game's own wait for running calls is a coroutine and needs a component to run on,
        // which this throwaway object provides.
        const Task waiting = World::top().createChild("Caller").add<Component>().start(
            Kavo::Pomu::App::Main::WaitLoadingApi());
        game().waitUntil([&] { return !waiting.running(); }, "their answers");
        game().run(30);
        *held = true;
    };

    // The favourite waits behind the name, and the page has turned by the time that its turn comes.
    play("press Name\ntype Nibbles\npress Favourite\npress Next\nrun 60");
    answer(2);
    // Tuftle is on show when the call is finally sent, yet the favourite must be the creature on
    // which the button was pressed.
    EXPECT_EQ(server().player().favourite, kLopple);
    EXPECT_EQ(server().player().book.at(kLopple).name, "Nibbles");

    // The name waits behind the favourite.
    play("press Previous\nsee Nibbles\npress Unfavourite\npress Name\ntype Bun\npress Next");
    answer(4);
    *held = false;
    // A favourite of -1 means that there is none.
    EXPECT_EQ(server().player().favourite, -1);
    EXPECT_EQ(server().player().book.at(kTuftle).name, "Tuftle");
    EXPECT_EQ(server().player().book.at(kLopple).name, "Bun") << "the favourite's answer showed the old one";
}

} // namespace
