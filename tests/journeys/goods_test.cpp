/*
 * Plays the goods list and the placing of goods through the game's own screens. A test arrives
 * with an edited player, drives the screens with a script, and then compares two sides: the
 * motions that the server holds, and the cloned models in the dome. The arrival takes and then
 * clears the server's fault hook, so faults are set after it and cleared again before the steps
 * that must succeed.
 */
#include "data/player/local_marks.h"
#include "data/pomu_data.h"
#include "engine/scene/world.h"
#include "screens/paging/icons_item.h"
#include "tests/journeys/journey.h"

#include <gmock/gmock.h>

namespace {

using Kavo::Pomu::App::GoodsNewIcon;
using Standins::Fault, Standins::Player, Standins::Request;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

// The middle digits are the catalogue number that serverHasAt gives: 1, 2 and 18 here. With nine
// slots on a page, number 1 is Slot0 of page 1 and number 18 is Slot8 of page 2, since 9 + 8 + 1 =
// 18.
constexpr int kSwing = 300010001, kSlide = 300020001, kPancakes = 300180001;

class GoodsJourney : public Testing::Journey {
protected:
    /// The catalogue number of what the server has on a position; 0 for nothing.
    int serverHasAt(int position) { return server().player().dome.motions.at(position) / 100; }

    /// The models that are seen on a position.
    static std::vector<std::string> shownAt(int position) {
        std::vector<std::string> names;
        for (const auto* model :
             Engine::World::find("/GameRoot/DomeRoot/Pos" + std::to_string(position))->children()) {
            // Hidden models and objects that are not clones are passed over, and the name is cut
            // at its bracket: "Trampoline(Clone)" gives "Trampoline". The order is that of the
            // children, which ElementsAre also checks.
            if (model->activeSelf() && model->name().ends_with("(Clone)"))
                names.push_back(model->name().substr(0, model->name().find('(')));
        }
        return names;
    }

    /// What the goods list says on that page, counted from 1, of however many the table fills.
    static std::string page(int number) {
        const int slots = Kavo::Pomu::App::Home::Cpnt::IconsItemCpn::kSlots;
        // Rounds up, so that a page filled only in part still counts: 19 entries on 9 slots give
        // (19 + 8) / 9 = 3.
        const auto pages = (std::ssize(Kavo::Pomu::App::PomuData::propDic()) + slots - 1) / slots;
        return fmt::format("{:02}/{:02}", number, pages);
    }

    // The word of success can be seen before the next screen is ready, so callers wait here for
    // one of its controls before they look at the results.
    void awaitControl(const char* name) {
        game().waitUntil([&] { return game().find(name).has_value(); }, name);
    }

    /// Says `yes` while the call fails, gives it up, and expects no word of success until `next` is offered.
    void failToSet(const std::string& yes, const char* next) {
        // Only the placing call gets a 500. A status of 0 leaves the other requests as they are.
        server().setFaultHook([](const Request& request) {
            return Fault{.httpStatus = request.path == "/api/prop/set/" ? 500 : 0};
        });
        play("press " + yes + "\npress Cancel");
        game().waitUntil(
            [&] {
                // Standing inside the condition, this is checked each time the wait looks, so a
                // message that shows only for a moment is caught too.
                EXPECT_FALSE(game().shows("しました"));
                return game().find(next).has_value();
            },
            next);
        server().setFaultHook({});
    }
};

TEST_F(GoodsJourney, PlacesReplacesAndPutsAway) {
    arriveAsGuest([](Player& player) {
        player.goods.insert({{kSwing, {520}}, {kSlide, {}}, {kPancakes, {110}}});
    });
    // Marks the swing as new by hand, so that the check after Slot0 shows that choosing it takes
    // the mark away.
    GoodsNewIcon::SetNewIcon(kSwing);

    // The checks for missing controls look at the present frame only, so the list gets 30 frames
    // to appear first.
    play("press Menu\npress Goods\nsee " + page(1) + "\nrun 30");
    EXPECT_FALSE(game().find("Slot2")) << "goods that the player lacks";
    EXPECT_FALSE(game().find("Previous"));
    play("press Slot0\nsee Deluxe\nsee Goes forth");
    EXPECT_FALSE(GoodsNewIcon::HasNewIcon(kSwing));

    // A declined question keeps the choice open.
    play("press Place\npress Ring2\nsee 設置しますか?\npress No\nrun 20");
    EXPECT_THAT(shownAt(0), ElementsAre("Trampoline")) << "visitors make way for the rings";
    play("press Ring1\npress Yes\nsee 設置しました");
    awaitControl("Slot0");
    EXPECT_EQ(serverHasAt(1), 1);
    EXPECT_EQ(serverHasAt(2), 0);
    EXPECT_THAT(shownAt(1), Contains("Swing"));
    // Pomi was hidden while the rings were up and is back now, as the goods under it were not
    // touched.
    EXPECT_THAT(shownAt(0), ElementsAre("Trampoline", "Pomi"));

    // The back key declines only the question.
    play("press Next\nsee " + page(2) +
         "\nrun 40\npress Slot8\npress Place\npress Ring0\nsee 置き換えますか?\nrun "
         "20\nback");
    // Ring0 can be pressed straight away because the back key closed the question and left the
    // rings up.
    play("press Ring0\npress Yes\nsee 設置しました");
    awaitControl("Slot8");
    EXPECT_EQ(serverHasAt(0), 18);
    EXPECT_THAT(shownAt(0), AllOf(Contains("Pancakes"), Not(Contains("Trampoline"))));

    play("press Slot8\npress Put away\nsee 撤去しました");
    awaitControl("Slot8");
    EXPECT_EQ(serverHasAt(0), 0);
    EXPECT_THAT(shownAt(0), IsEmpty());

    // One step back at a time: from the rings to the list, and from there home.
    play("press Slot8\npress Place\nrun 40\nback\nsee " + page(2) + "\nrun 30\nback\npress Menu");
    EXPECT_EQ(serverHasAt(0), 0);
}

TEST_F(GoodsJourney, AFailedCallChangesNothingAndClaimsNothing) {
    arriveAsGuest([](Player& player) { player.goods[kSlide] = {}; });

    play("press Menu\npress Goods\npress Slot3");
    // Put away sends its call without a ring, so giving it up leads back to the list, where Slot1
    // is the slide.
    failToSet("Put away", "Slot1");
    EXPECT_THAT(shownAt(0), ElementsAre("Trampoline", "Pomi"));

    play("press Slot1\npress Place\npress Ring0");
    failToSet("Yes", "Ring0");
    EXPECT_EQ(serverHasAt(0), 4);
    // The rings are still up after the failure, so the visitor stays hidden while the trampoline
    // remains.
    EXPECT_THAT(shownAt(0), ElementsAre("Trampoline"));
    play("press Ring0\npress Yes\nsee 設置しました");
    EXPECT_EQ(serverHasAt(0), 2);
}

TEST_F(GoodsJourney, GoodsWhoseModelCannotBeFetchedAreLoadedAgain) {
    arriveAsGuest([](Player& player) { player.goods[kSlide] = {}; });
    // The placing call goes through and only the fetches outside the API fail, so the server
    // already holds the slide when the error appears.
    server().setFaultHook([](const Request& request) {
        return Fault{.httpStatus = request.path.starts_with("/api/") ? 0 : 503};
    });
    play("press Menu\npress Goods\npress Slot1\npress Place\npress Ring1\npress Yes\nsee Load Data Error");
    // Cleared before OK is pressed, so that the loading which follows can fetch the model.
    server().setFaultHook({});
    play("press OK");
    settleAtHome();
    EXPECT_THAT(shownAt(1), Contains("Slide"));
}

TEST_F(GoodsJourney, WhatASmallerDomeHasNoRoomForCanBePlacedAgain) {
    arriveAsGuest([](Player& player) {
        player.freeCandy = 5000;
        // Moves the trampoline and its visitor to position 7, for which the smaller dome has no
        // room.
        std::swap(player.dome.motions[0], player.dome.motions[7]);
    });
    play("press Menu\npress Domes\npress Seaside\npress Buy\npress Not now\nsee Yours");
    play("press Seaside\npress Move in\nsee 設置しました\npress Close");
    play("press Menu\npress Goods\npress Slot3\npress Place\npress Ring0\npress Yes\nsee 設置しました");
    EXPECT_EQ(serverHasAt(0), 4);
}

TEST_F(GoodsJourney, TheTutorialWaitsForAPlacementThatSucceeds) {
    // It was broken off with the trampoline placed, but that step not yet reported.
    bootPastTutorial(kGuestSignIn, [](Player& player) {
        // This edit runs after the journey's own defaults, so its step replaces the finished
        // tutorial, and 400 replaces 401 to leave the trampoline without a visitor.
        player.tutorialStep = Standins::kTutorialFed;
        player.dome.motions[0] = 400;
    });
    // Gives the names of the buttons that can be pressed after 40 frames. ElementsAre with one
    // name then means that the tutorial offers that button and no other.
    const auto offered = [&] {
        game().run(40);
        std::vector<std::string> names;
        for (const Drive::Control& control : game().controls()) {
            if (control.kind == "button")
                names.push_back(control.name);
        }
        return names;
    };

    // Each stage ends with the back key, which must not lead out of the tutorial: the same single
    // button has to be on offer afterwards.
    play("see Delicious!\npress Next\nsee A gift\npress Next\npress Menu\npress Goods\nrun 30\nback");
    EXPECT_THAT(offered(), ElementsAre("Slot3"));
    play("press Slot3\nrun 40\nback");
    EXPECT_THAT(offered(), ElementsAre("Place"));
    play("press Place\nrun 40\nback\npress Ring4");
    EXPECT_THAT(offered(), ElementsAre("Yes"));

    failToSet("Yes", "Ring4");
    EXPECT_EQ(server().player().tutorialStep, Standins::kTutorialFed);
    play("press Ring4\npress Yes\nsee Boing!");
    // The report reaches the server apart from the placement, so the step is waited for and not
    // read at once.
    game().waitUntil([&] { return server().player().tutorialStep == Standins::kTutorialPlaced; },
                     "the report");
    EXPECT_EQ(serverHasAt(4), 4);
}

TEST_F(GoodsJourney, ReturnsToTheBookThatSentThePlayer) {
    arriveAsGuest();
    // Putting away and placing both start from the book's Liked0, so finding that control again
    // shows that each of them returned to the book and not to the list.
    play("press Menu\npress Book\npress Slot0\npress Likes\npress Liked0\npress Put away");
    play("press Liked0\npress Place\npress Ring5\npress Yes");
    awaitControl("Likes");
    EXPECT_EQ(serverHasAt(5), 4);
}

} // namespace
