/*
 * Plays the lottery from the menu through the draw to the result, and on to placing, posting or
 * drawing again. The tests set the player's goods and candy before boot, then check the screen
 * against the server's player. They also cover double taps, a dropped call, an empty lineup, and
 * the scene for goods that reach their top level.
 */
#include "data/pomu_data.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "tests/journeys/journey.h"

#include <gmock/gmock.h>

namespace {

using Kavo::Pomu::App::PomuData;
using Standins::Fault, Standins::Player, Standins::Request;

constexpr int kPrice = 100;

// Turns a catalogue number into its id: 4 gives 300040001. Dividing a motion by 100 gives the
// number to pass in.
int goodsId(int number) {
    return 300000001 + 10000 * number;
}

class LotteryJourney : public Testing::Journey {
protected:
    static void ownEverything(Player& player, int exp) {
        // Indexing adds the goods that the player lacks, so all 18 are owned and a draw can only
        // bring a double.
        for (int number = 1; number <= 18; ++number)
            player.goods[goodsId(number)].exp = exp;
    }

    // Free and paid candy are added together, because the header shows one number for both.
    int serverCandy() { return server().player().freeCandy + server().player().paidCandy; }

    void expectHeaderAgrees() {
        // The header counts towards a new amount, so it gets 120 frames to arrive before its text
        // is compared.
        game().run(120);
        EXPECT_THAT(game().texts(), testing::Contains(std::to_string(serverCandy())));
    }

    void doubleTap(const char* name) {
        game().waitUntil([&] { return game().find(name).has_value(); }, name);
        // The point is read once, before the first tap, because that tap may take the control
        // away.
        const Engine::Vec2 point = game().find(name)->point;
        game().tap(point);
        game().tap(point);
    }

    // Ends with the opening tap. What follows depends on whether the goods are new, a double or at
    // their top level.
    void drawAndOpen() { play("press Draw\npress Yes\nuntil GoodsTuhan\npress Tap"); }
};

TEST_F(LotteryJourney, WinsNewGoodsAndPlacesThem) {
    arriveAsGuest([](Player& player) {
        // Without goods the first win must be new, and with an empty dome Ring6 is free. The candy
        // pays for exactly two draws.
        player.goods.clear();
        player.dome.motions = {};
        player.freeCandy = 2 * kPrice;
    });
    play("press Menu\npress Lottery\npress Goods and odds\nsee In the capsules\npress Close\npress "
         "Menu\npress Lottery");
    doubleTap("Draw");
    play("press No\nrun 40");
    EXPECT_FALSE(game().find("Yes")) << "the second tap asked again";
    play("press Draw");
    // Both taps fall on Yes, but only one draw may be paid for: 200 less 100 leaves the 100 that
    // is checked below.
    doubleTap("Yes");

    // The capsule waits for a tap, and one that came too early does not count.
    play("until GoodsTuhan\ntap 250 450\nsee Tap to open!\nrun 400");
    EXPECT_FALSE(game().shows("Ta-da!"));
    play("press Tap\nsee A new toy!\nrun 30");
    // Stops the test here if nothing was won, as the first entry of an empty collection must not
    // be read.
    ASSERT_EQ(server().player().goods.size(), 1U);
    EXPECT_EQ(serverCandy(), kPrice);
    const int won = server().player().goods.begin()->first;
    EXPECT_TRUE(game().shows(PomuData::propDic().at(won).name));
    EXPECT_FALSE(game().find("Post to timeline")) << "for a guest";

    play("press Place it\nuntil Home\npress Ring6\npress Yes\npress Menu");
    // The motion's number is turned back into an id, to show that the goods placed are those just
    // won.
    EXPECT_EQ(goodsId(server().player().dome.motions[6] / 100), won);
    expectHeaderAgrees();

    // The very last candy buys a draw; after that the notice leads to the shop.
    PomuData::setIsAdGacha(true); // As a restart from the treasure box's result scene leaves it.
    play("press Lottery");
    drawAndOpen();
    play("press Draw again\nuntil Home\npress Draw\nsee Not enough candy\npress Candy shop\nsee Watch for "
         "free candy");
    EXPECT_EQ(serverCandy(), 0);
    play("run 30\nback\npress Draw\npress Later\nrun 30\nback\npress Menu");
}

TEST_F(LotteryJourney, CountsUpADoubleAndPostsOnlyByTheButton) {
    arriveOnPlatform([](Player& player) { ownEverything(player, 100); });
    play("press Menu\npress Lottery");
    drawAndOpen();

    // From 100 to 360 points: the second of the two levels is reached by the very last point.
    play("see Power up!");
    // Collects the level shown at each cheer, to prove that the number rises in step with the
    // cheers and does not jump to the end.
    std::vector<std::string> cheered;
    const auto& level =
        Engine::World::find("/UIRoot/Canvas/OwnedGoods")->findDeep("Level")->require<Engine::Ui::Text>();
    EXPECT_EQ(level.text(), "2");
    for (int cheer = 0; cheer < 2; ++cheer) {
        game().see("Level up!");
        cheered.push_back(level.text());
        // Without this wait the next round could see the same cheer again and record its level
        // twice.
        game().waitUntil([&] { return !game().shows("Level up!"); }, "the cheer's end");
    }
    EXPECT_THAT(cheered, testing::ElementsAre("3", "4"));

    play("back\nuntil Home");
    // The first result was left by the back key, so nothing may have been posted until the button
    // is pressed in the second.
    EXPECT_THAT(server().platformPosts(), testing::IsEmpty());
    drawAndOpen();
    play("press Post to timeline\nsee Posted to your timeline!\npress OK\nuntil Home\nsee Goods and odds");
    EXPECT_EQ(server().platformPosts().size(), 1U);
    expectHeaderAgrees();
}

TEST_F(LotteryJourney, AFailedDrawCostsNothingAndLeadsHome) {
    arriveAsGuest();
    // A copy taken before the draw, so that the goods can be compared after the call is dropped.
    const Player before = server().player();
    server().setFaultHook(
        [](const Request& request) { return Fault{.drop = request.path == "/api/shop/buy/gacha/"}; });
    // The final press of Menu shows that the home screen can be used again after giving up.
    play("press Menu\npress Lottery\npress Draw\npress Yes\npress Cancel\npress Menu");
    EXPECT_EQ(game().scene(), "Home");
    EXPECT_EQ(server().player().goods, before.goods);
    expectHeaderAgrees();
}

TEST_F(LotteryJourney, WithoutALineupItSaysSoAndLeadsHome) {
    arriveAsGuest();
    // Empties the lineup that the game itself holds, after the arrival, so the boot is an ordinary
    // one.
    PomuData::gachaLineup()->clear();
    play("press Menu\npress Lottery\nsee Please try again\npress OK\npress Menu\npress Goods");
}

TEST_F(LotteryJourney, GoodsAtTheirTopLevelGetTheirSceneOnce) {
    arriveAsGuest([](Player& player) {
        ownEverything(player, 500);
        player.bowl.emptyAt = 0; // No visitor's candy comes between.
        // An empty dome, like the empty bowl, keeps visitors and their candy page away from the
        // restart.
        player.dome.motions = {};
    });
    play("press Menu\npress Lottery");
    drawAndOpen();
    play("press Draw again\nuntil Home\npress Close\nrun 30\naway 90\nsee It turned deluxe!");
    const auto goods = server().player().goods;
    // All goods began at 500 points, so the one with the most is one that the draws have raised,
    // and the scene must name it.
    const auto top = std::ranges::max_element(goods, {}, [](const auto& entry) { return entry.second.exp; });
    EXPECT_TRUE(game().shows("Your " + PomuData::propDic().at(top->first).name + " now earns"));

    play("press Hooray!");
    settleAtHome();
    // A second return must go straight to the idle screen. settleAtHome does not press Hooray!, so
    // the scene would not be dismissed if it came again.
    play("away 90\nrun 60");
    settleAtHome();
}

} // namespace
