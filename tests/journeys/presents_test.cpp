/*
 * Drives the present box through its real screens against a test server, and checks the toasts,
 * the client's data and the number of calls. A guest arrives with a prepared purse and box, and
 * the calls are watched from then on, which lets a test tell a present that the client holds back
 * from one that the server refuses. Buttons are found by way of the client's own list, so the rows
 * on the screen have to stand in its order.
 */
#include "data/pomu_data.h"
#include "screens/presents/present_box_list_ctrl.h"
#include "shell/triggers.h"
#include "standins/server/rules/refusal.h"
#include "tests/journeys/social_journey.h"

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using Box = Common::Ctrl::PresentBoxListCtrl;
using Standins::kCandyId, Standins::kJewelId, Standins::Player, Standins::Refusal;

class PresentsJourney : public Testing::SocialJourney {
protected:
    /// `presents` are pairs of an asset and a count.
    void arriveWith(int candy, int jewels, const std::vector<std::pair<int, int>>& presents) {
        arriveAsGuest([&](Player& player) {
            player.freeCandy = candy;
            player.jewels = jewels;
            player.presents.clear();
            // Each present takes the next id after the player's last one, so no two share an id.
            for (const auto& [asset, count] : presents)
                player.presents.push_back(
                    {++player.lastPresentId, asset, count, 502002, player.countedUntil});
        });
        watchCalls();
    }

    /// Presses the button of the present with that count.
    void receive(int count) {
        await("Receive");
        const auto presents = PomuData::presentBoxDataList();
        // The count serves as the key, so a test gives each of its presents a different one. An
        // unknown count yields the end of the list, and with it a row that is not there.
        const auto row = std::ranges::find(presents, count, &PresentListItemData::assetCount);
        pressInRow(static_cast<int>(row - presents.begin()), "Receive");
    }

    void waitForToast(std::string_view text) {
        game().see(text);
        // Without this, the next wait for the same text could be met by the old toast.
        game().waitUntil([&] { return !game().shows(text); }, "the toast to go");
    }
};

TEST_F(PresentsJourney, ReceivesUpToTheCapsThenAllAndShowsTheEmptyBox) {
    // Each purse is short of its cap by exactly the smaller present: 100 candy fits and 101 is one
    // too many, 5 jewels fit and 6 do not.
    arriveWith(Box::MAX_GOLD - 100, Box::MAX_JEWEL - 5,
               {{kCandyId, 100}, {kCandyId, 101}, {kJewelId, 5}, {kJewelId, 6}});
    play("press Presents\nsee Today's treat");
    receive(101);
    waitForToast(Box::NOTICE_MESSAGE);
    receive(6);
    waitForToast(Box::NOTICE_MESSAGE);
    // Both notices came from the client, which asked the server for nothing.
    EXPECT_EQ(callsTo("/present/get/"), 0);

    for (const int count : {100, 5}) {
        receive(count);
        waitForToast(Box::RECEIVE_MESSAGE);
    }
    EXPECT_EQ(PomuData::gold(), Box::MAX_GOLD);
    EXPECT_EQ(PomuData::gem(), Box::MAX_JEWEL);
    EXPECT_EQ(PomuData::presentBoxDataList().size(), 2);

    // The game still believes the pockets full: receiving all leaves the caps to the server.
    server().editPlayer([](Player& player) { player.freeCandy = player.jewels = 0; });
    play("press Receive all\nsee Presents collected!\nsee All unwrapped!");
    // The new amounts are the server's, 0 + 101 and 0 + 6, and not the client's full pockets plus
    // the presents.
    EXPECT_EQ(PomuData::gold(), 101);
    EXPECT_EQ(PomuData::gem(), 6);
    play("back\nrun 30\npress Presents\nsee All unwrapped!");
    await("Close");
    EXPECT_FALSE(game().find("Receive all"));
    // The box was opened twice, but its list was fetched once: the reopened empty box needs no
    // call.
    EXPECT_EQ(callsTo("/present/"), 1);
}

TEST_F(PresentsJourney, AFailureNeitherHidesPresentsNorClaimsSuccess) {
    arriveWith(0, 0, {{kCandyId, 10}, {kCandyId, 20}});
    spoil("/present/", {.httpStatus = 500});
    play("press Presents\nsee Present box list api Error\npress Cancel");
    await("Menu");
    // A list that failed leaves the flag set; the one that arrives clears it below.
    EXPECT_TRUE(PomuData::newPresentBoxFlag());
    mend("/present/");
    play("press Presents");
    await("Receive");
    EXPECT_FALSE(PomuData::newPresentBoxFlag());

    const auto expectNoToast = [&] {
        play("run 30");
        EXPECT_FALSE(game().shows(Box::RECEIVE_MESSAGE));
    };
    // The rows are 0 and 1, so 2 lies just past the end.
    Handle(World::find("PresentRows/Content/0")->getInChildren<Common::BtnTrigCpn>())->no = 2;
    pressInRow(0, "Receive");
    expectNoToast();
    EXPECT_EQ(callsTo("/present/get/"), 0) << "a row that is not there";

    spoil("/present/get/", {.refusal = static_cast<int>(Refusal::NoSuchPresent)});
    // Row 0's button was given the wrong number above, so the other row is pressed.
    pressInRow(1, "Receive");
    play("press OK");
    expectNoToast();

    // The server hands the present over, but its answer is lost. The box closes, and then opens afresh.
    spoil("/present/get/", {.dropAnswer = true});
    receive(10);
    play("press Cancel");
    expectNoToast();
    await("Menu");
    play("press Presents");
    await("Receive");
    // Of two presents one is left: the fresh list follows the server, which gave the other away
    // although the client never heard of it.
    EXPECT_EQ(PomuData::presentBoxDataList().size(), 1);
}

} // namespace
