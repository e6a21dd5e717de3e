#include "standins/server/local_server.h"
#include "standins/server/rules/book.h"
#include "standins/server/rules/dome.h"
#include "standins/server/rules/friends.h"
#include "standins/server/rules/homecoming.h"
#include "standins/server/rules/rewards.h"
#include "standins/server/rules/shops.h"

#include <gmock/gmock.h>

namespace Standins::Rules {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr Moment kMinute = 60;
constexpr Moment kHour = 60 * kMinute;
constexpr Moment kDay = 24 * kHour;

struct RulesTest : testing::Test {
    const Master master = Master::load(builtFolder() / "server/master");
    Player player;
    Moment now = 1'800'000'000;
    Dice dice{1};

    RulesTest() { welcome(turn()); }

    Turn turn() { return {player, master, now, dice}; }
    void feed() { fillBowl(turn(), master.foods[0], now); }
    std::set<int> visitors() const { return visitorsOf(player.dome, master); }

    Homecoming returnAfter(Moment seconds) {
        now += seconds;
        return comeHome(turn());
    }

    /// Past the tutorial, with `count` goods out, from the `first` of the table on.
    void furnish(int count, int first = 0) {
        player.tutorialStep = kTutorialFinished;
        player.dome.motions = {};
        for (int position = 0; position < count; ++position) {
            const int id =
                std::next(master.goods.begin(), (first + position) % std::ssize(master.goods))->first;
            player.goods.try_emplace(id);
            placeGoods(turn(), id, position);
        }
    }
};

TEST_F(RulesTest, ANewPlayerCanAffordThreeDraws) {
    EXPECT_EQ(player.goods.size(), 1u);
    EXPECT_EQ(foodLeft(player.bowl, master, now), 0);
    ASSERT_EQ(player.presents.size(), 1u);
    EXPECT_EQ(player.presents[0].assetId, kJewelId);
    for (int draw = 0; draw < 3; ++draw)
        buyDraw(turn(), master.lottery.lineupId);
    EXPECT_THROW(buyDraw(turn(), master.lottery.lineupId), Refusal);
}

TEST_F(RulesTest, TheTutorialCanBeResumedAfterAnyCall) {
    // Fed, but step 4 never arrived: the client will ask for food again.
    reachTutorialStep(player, 1);
    feed();
    EXPECT_EQ(returnAfter(kMinute).bonusCandy, 0);
    EXPECT_EQ(foodLeft(player.bowl, master, now), 0);

    // Placed, but step 7 never arrived: the client will place the goods again.
    feed();
    reachTutorialStep(player, kTutorialFed);
    placeGoods(turn(), master.start.goods, 2);
    EXPECT_EQ(returnAfter(kDay).bonusCandy, 0);
    EXPECT_EQ(player.dome.motions, Dome().motions);

    placeGoods(turn(), master.start.goods, 2);
    reachTutorialStep(player, kTutorialPlaced);
    for (int boot = 0; boot < 2; ++boot) {
        const Homecoming news = returnAfter(1);
        EXPECT_EQ(player.tutorialStep, kTutorialVisited);
        EXPECT_THAT(master.motions.at(player.dome.motions[2]).visitors, ElementsAre(master.start.visitor));
        EXPECT_GT(foodLeft(player.bowl, master, now), 0);
        EXPECT_EQ(news.bonusLevel, 1);
        EXPECT_EQ(candyOf(player), master.start.candy + news.bonusCandy) << "shown each time, paid once";
    }

    reachTutorialStep(player, kTutorialFinished);
    reachTutorialStep(player, 1);
    EXPECT_EQ(player.tutorialStep, kTutorialFinished);
}

TEST_F(RulesTest, FoodRunsDownOverSixHours) {
    feed();
    for (const auto& [after, left] :
         {std::pair{Moment(0), 100}, {3 * kHour, 50}, {6 * kHour - 1, 1}, {6 * kHour, 0}, {-kDay, 100}})
        EXPECT_EQ(foodLeft(player.bowl, master, now + after), left) << after;
}

TEST_F(RulesTest, OnlyTimeWithFoodBringsVisitorsAndNeglectCostsNothing) {
    furnish(4);
    EXPECT_EQ(returnAfter(kDay).bonusCandy, 0);
    EXPECT_TRUE(player.book.empty());

    // The hungry days before a refill do not count, though no boot came between.
    now += 9 * kDay;
    feed();
    returnAfter(0);
    EXPECT_EQ(player.book.size(), 1u);

    EXPECT_EQ(returnAfter(kDay).bonusLevel, 3);
    const Player before = player;
    EXPECT_EQ(returnAfter(400 * kDay).bonusCandy, 0);
    EXPECT_EQ(returnAfter(-500 * kDay).bonusCandy, 0);
    EXPECT_EQ(player.dome, before.dome);
    EXPECT_EQ(candyOf(player), candyOf(before));
}

TEST_F(RulesTest, AFedDomeIsNeverEmptyAndNobodyIsInTwoPlaces) {
    for (int round = 0; round < 300; ++round) {
        feed();
        furnish(1 + round % 8, round);
        const int candy = candyOf(player);
        const Homecoming news = returnAfter(dice.between<Moment>(0, 2 * kHour));

        std::size_t seats = 0;
        for (const int motion : player.dome.motions)
            seats += motion == 0 ? 0 : master.motions.at(motion).visitors.size();
        ASSERT_GT(seats, 0u);
        ASSERT_EQ(visitors().size(), seats);
        for (const int visitor : visitors())
            ASSERT_TRUE(player.book.contains(visitor));
        ASSERT_EQ(candyOf(player), candy + news.bonusCandy);
        ASSERT_THAT(news.bonusLevel, AllOf(Ge(news.bonusCandy > 0 ? 1 : 0), Le(3)));
    }
    // By now every page of the book is complete.
    for (const auto& [id, creature] : master.creatures) {
        EXPECT_EQ(unlockedTexts(player.book.at(id), master), 3) << creature.name;
        EXPECT_EQ(revealedGoods(player.book.at(id), creature), (1 << creature.likes.size()) - 1)
            << creature.name;
    }
}

TEST_F(RulesTest, AMinuteCanBringAStrangerAndADayPaysForSeveralDraws) {
    feed();
    furnish(4);
    returnAfter(0);
    const Player start = player;
    int strangers = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        player = start;
        returnAfter(kMinute);
        now -= kMinute;
        strangers += player.book.size() > start.book.size();
    }
    EXPECT_GT(strangers, 20);

    const int day = returnAfter(kDay).bonusCandy;
    EXPECT_THAT(day / master.lottery.price, AllOf(Ge(3), Le(12)));
    EXPECT_NE(player.dome.footprints, Dome().footprints);
}

TEST_F(RulesTest, DuplicatesStopAtTheTopAndGradeUpOnceWithACreatureEach) {
    for (const auto& [id, goods] : master.goods) {
        player.goods.erase(id);
        EXPECT_TRUE(winGoods(turn(), id).isNew);
        for (int draw = 0; draw < 10; ++draw)
            EXPECT_LE(winGoods(turn(), id).exp, master.topExp());
    }
    std::multiset<int> reported;
    for (int boot = 0; boot < 5; ++boot) {
        std::set<int> shownBy;
        for (const GradeUp& gradeUp : returnAfter(0).gradeUps) {
            reported.insert(gradeUp.goodsId);
            EXPECT_TRUE(shownBy.insert(gradeUp.creatureId).second);
            winGoods(turn(), gradeUp.goodsId);
        }
    }
    for (const auto& [id, goods] : master.goods)
        EXPECT_EQ(reported.count(id), 1u) << goods.name;
}

TEST_F(RulesTest, GoodsStandInOnePlaceThatTheDomeHas) {
    furnish(8);
    const int last = master.motions.at(player.dome.motions[7]).goods;
    placeGoods(turn(), last, 0);
    EXPECT_EQ(master.motions.at(player.dome.motions[0]).goods, last);
    EXPECT_EQ(player.dome.motions[7], 0);

    const Tuning::DomeOffer& smallest = master.domeOffers.back();
    player.freeCandy = 1;
    player.paidCandy = smallest.price;
    buyDome(turn(), smallest.lineupId);
    EXPECT_EQ(player.paidCandy, 1) << "free candy goes first";
    moveToDome(turn(), smallest.dome);
    EXPECT_EQ(std::ranges::count(player.dome.motions, 0), 8 - master.domePositions.at(smallest.dome));
    EXPECT_THROW(placeGoods(turn(), last, 7), Refusal);
}

TEST_F(RulesTest, EachDayRenewsTheAllowancesOnce) {
    player.onPlatform = true;
    for (int video = 0; video < master.daily.candyVideos; ++video) {
        beginVideo(player, kCandyVideo, "token");
        finishVideo(turn(), kCandyVideo, "token");
    }
    EXPECT_TRUE(rewardPost(turn()));
    beginDay(turn());
    EXPECT_FALSE(rewardPost(turn()));
    EXPECT_THROW(beginVideo(player, kCandyVideo, "token"), Refusal);

    player.presents.clear();
    for (const Moment step : {kDay, -kDay, kDay}) {
        now += step;
        beginDay(turn());
    }
    EXPECT_EQ(player.presents.size(), 2u);
    EXPECT_EQ(player.allowance.candyVideos, master.daily.candyVideos);

    player.jewels = kMostJewels;
    collectAllPresents(player);
    ASSERT_EQ(player.presents.size(), 1u) << "what does not fit stays";
    EXPECT_EQ(player.presents[0].assetId, kJewelId);
}

TEST_F(RulesTest, OnlyPlatformPlayersAreFedByFriends) {
    furnish(1);
    for (const bool onPlatform : {false, true}) {
        player.onPlatform = onPlatform;
        for (int day = 0; day < 12; ++day) {
            feed();
            returnAfter(kDay);
        }
        EXPECT_EQ(player.foodLog.empty(), !onPlatform);
    }
    EXPECT_TRUE(std::ranges::is_sorted(player.foodLog, std::greater(), &Feeding::at));
}

} // namespace
} // namespace Standins::Rules
