/*
 * Plays the shops, the reward videos, the treasure box and the options through their real screens,
 * against a test server that can be edited or made to refuse. A test arrives with a set purse,
 * plays a script of presses, and then compares what the header shows with what the client and the
 * server hold. Much of what it touches is global, such as the random generator, the resource
 * folder and the music, so the helpers rig each of these before the step that reads it. Most paths
 * end in a common check that the game is back in its normal state.
 */
#include "common/components/main_audio.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "engine/assets/resources.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "home/food/food_objects.h"
#include "home/home.h"
#include "screens/options/options.h"
#include "screens/treasure/treasure_box.h"
#include "standins/server/rules/refusal.h"
#include "tests/journeys/journey.h"

#include <atomic>
#include <future>
#include <gmock/gmock.h>

namespace {

using namespace Engine;
using Kavo::Common::Components::MainAudio;
using Kavo::Pomu::App::Const, Kavo::Pomu::App::PomuData;
using Standins::Player;
using testing::Contains, testing::HasSubstr;

constexpr const char* kBox = Const::TREASURE_PREFAB_NAME;

class Shops : public Testing::Journey {
protected:
    // The folder is global, so it is put back here even when a test has failed halfway.
    ~Shops() override { Resources::setFolder(_resources); }

    void arriveWith(int candy, int jewels) {
        arriveAsGuest([=](Player& player) {
            player.freeCandy = candy;
            player.jewels = jewels;
        });
    }

    // The header shows free and paid candy as one sum.
    int candy() { return server().player().freeCandy + server().player().paidCandy; }

    template <class Controller>
    static Controller& logic() {
        // Looked up afresh on each call, because a new scene brings a new object. Do not keep the
        // reference across a scene change.
        return Handle(World::find("/SceneLogic"))->require<Controller>();
    }
    static auto& home() { return logic<Kavo::Pomu::App::Home::Home>(); }

    /// The header has caught up with the server, and nothing of a video is left over.
    void expectSettled() {
        game().waitUntil(
            [&] {
                return home()._txtGold->text() == std::to_string(candy()) &&
                       home()._txtGem->text() == std::to_string(server().player().jewels);
            },
            "the header to agree with the server");
        // Gives anything that a video's end has set going time to finish before the music and the
        // flags are read.
        game().run(30);
        EXPECT_TRUE(MainAudio::GetInstance().isPlaying(0));
        EXPECT_FALSE(PomuData::disableRestart);
        EXPECT_FALSE(PomuData::isAdGacha());
    }

    // Opening and closing the menu shows that no leftover popup or cover takes the taps.
    void expectIdle() {
        expectSettled();
        play("press Menu\npress Close\nrun 20");
    }

    /// Refuses the calls to that path whose body contains `marker`, and no others.
    void refuse(std::string path, std::string marker = {}) {
        // Setting a hook replaces the one before, so only the latest refusal is in force. Without
        // a marker the path alone decides.
        server().setFaultHook([=](const Standins::Request& request) {
            const bool isHit =
                request.path == "/api" + path && request.plain.find(marker) != std::string::npos;
            return Standins::Fault{.refusal = isHit ? static_cast<int>(Standins::Refusal::NotOnSale) : 0};
        });
    }
    // The marker is matched as plain text against the body, so it has to be spelled as the client
    // writes it, without a space: status 1 gives "status":1.
    void refuseVideoCall(int status) { refuse(Const::AD_API, "\"status\":" + std::to_string(status)); }

    Drive::Control control(std::string_view what) {
        game().waitUntil([&] { return game().find(what).has_value(); }, what);
        return *game().find(what);
    }
    void doubleTap(std::string_view what) {
        // The point is taken before the first tap, because that tap may already remove the
        // control. The second one then lands on whatever is there.
        const Vec2 point = control(what).point;
        game().tap(point);
        game().tap(point);
    }

    /// Comes back after a long pause, with the treasure box's draw rigged.
    void comeBack(bool isLucky) {
        std::uint64_t seed = 0;
        // Tries seeds from 0 upwards until the first draw is 0 for a lucky visit, or anything else
        // for an unlucky one. Each try seeds the generator before it draws.
        while (Random::seed(seed), (Random::range(0, 4) == 0) != isLucky)
            ++seed;
        const Handle<Component> before = home();
        game().away(61);
        game().waitUntil(
            [&] {
                // Seeded again at every check, because other draws use up numbers while the scene
                // loads. The box's draw should get the first number, whichever frame it falls in.
                Random::seed(seed);
                // The scene's name alone would not do, as the old scene is a home too. Its handle
                // turns false when it is gone.
                return !before && game().scene() == Const::SCENE_HOME && home().NowState(0);
            },
            "a new home scene");
        settleAtHome();
    }

    /// Once a visit's draw is won, the box comes whenever this run has not offered it yet.
    void openBox() {
        PomuData::isCheckedAd = false;
        play("press treasure_box_clone\npress Watch");
    }

    /// From now on the house video cannot be played, though one that was loaded before stays loaded.
    void spoilHouseVideo() {
        namespace fs = std::filesystem;
        const Path copy = folder / "resources";
        fs::create_directories(copy / "movies");
        // Builds a folder of links: everything except the movies is linked whole, and the movies
        // one by one, leaving out the house video.
        for (const auto& entry : fs::directory_iterator(_resources)) {
            if (entry.path().filename() != "movies")
                fs::create_symlink(entry.path(), copy / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(_resources / "movies")) {
            if (entry.path().stem() != "house")
                fs::create_symlink(entry.path(), copy / "movies" / entry.path().filename());
        }
        Resources::setFolder(copy);
    }
    /// Puts the house video back, and has a video loaded.
    void mendHouseVideo() {
        Resources::setFolder(_resources);
        // Removes the links and not the files they lead to. The folder has to go, or the next
        // spoiling would fail on links that already exist.
        std::filesystem::remove_all(folder / "resources");
        // Loaded only after the real folder is back, since the spoiled one has no house video.
        Device::services().rewardVideo->load(Const::TREASURE_AD_UNIT_ID);
        game().waitUntil([] { return Device::services().rewardVideo->isLoaded(); }, "a video");
    }

private:
    // Taken when the fixture is built, before any test can change the folder.
    const Path _resources = Resources::folder();
};

TEST_F(Shops, JewelsBuyCandyAndCandyBuysADomeThatIsSetInPlace) {
    arriveAsGuest([](Player& player) {
        player.freeCandy = 150;
        player.jewels = 25;
        // Gives the old dome one footprint, so that the move can be seen to replace it.
        player.dome.footprints[2] = 700010001;
    });
    play("press Menu\npress Domes\npress Meadow\nrun 30");
    EXPECT_FALSE(game().shows("Move into")) << "the present dome takes no tap";

    play("press Seaside\npress Buy\nsee Not enough candy\npress Candy shop");
    play("press 50\nsee Not enough jewels\nrun 20\nback\nrun 30");
    EXPECT_TRUE(game().find("25")) << "the back key closes only the notice";
    doubleTap("25");
    doubleTap("Buy");
    play("see The candy is yours\npress OK");
    expectSettled();
    // The purse of 150 and one pack of 650 make 800. The double taps must not buy anything twice.
    EXPECT_EQ(candy(), 800);
    EXPECT_EQ(server().player().jewels, 0);

    // These handles are taken before the move, to show later that the old objects were destroyed.
    const auto oldModel = home().domeBgTran();
    const auto oldFootprint = home().footPrintLst().objects.at(0);
    doubleTap("Seaside");
    doubleTap("Buy");
    play("see 購入しました\npress Not now\nsee Yours");
    expectSettled();
    // The dome costs the whole 800.
    EXPECT_EQ(candy(), 0);

    play("press Seaside\npress Move in\nsee 設置しました\npress Close");
    expectIdle();
    EXPECT_EQ(server().player().dome.id, Const::ASSET_BG002);
    EXPECT_FALSE(oldModel || oldFootprint);
    EXPECT_THAT(home().domeBgTran()->name(), HasSubstr("Seaside"));
    // One footprint again: the old one was replaced and not added to.
    EXPECT_EQ(home().footPrintLst().objects.size(), 1U);
    EXPECT_EQ(home().domeTran().find(kBox)->transform().localPosition(), Vec3(3, -3.75F, 1));

    // From its first frame, a reopened list shows the rows as they are now.
    play("press Menu\npress Domes\nsee You live here");
    // Read without a wait, so that rows which were corrected a few frames later would be noticed.
    const std::vector<std::string> texts = game().texts();
    // The texts come in the order of the rows, so a label left on an earlier row would stand
    // before this name.
    EXPECT_LT(std::ranges::find(texts, "Seaside"), std::ranges::find(texts, "You live here"));
    play("press Meadow\nsee Move into");
}

TEST_F(Shops, TheBowlMovesWithTheDome) {
    arriveWith(5000, 0);
    play("drag 150 500 350 450\nrun 30");
    play("press Menu\npress Domes\npress Snowy night\npress Buy");
    play("press Move in\nsee 設置しました\npress Close");
    expectIdle();
    const SceneObject& dome = home().domeTran();
    // With the dome at the origin, a bowl that ignored the dome's position would pass as well.
    ASSERT_NE(dome.transform().position(), Vec3(0)) << "the drag has moved it";
    const auto* bowl = dome.getInChildren<Kavo::Pomu::App::Common::Cpnt::FoodObjCpn>();
    ASSERT_TRUE(bowl);
    EXPECT_LT(glm::distance(bowl->transform().position() - dome.transform().position(),
                            PomuData::domeParam().food01),
              1e-4F);
}

TEST_F(Shops, ARefusedCallChangesNothingAndLeadsBack) {
    arriveWith(900, 30);
    refuse(Const::SHOP_BUY_API);
    play("press Add\npress 5\npress Buy\npress OK");
    // The header still has to agree with the server's purse, which the refused purchase left
    // alone.
    expectIdle();

    refuse(Const::SHOP_DOME_BUY_API);
    play("press Menu\npress Domes\npress Seaside\npress Buy\npress OK");
    // Waits until the list is back before the purse is read.
    control("Seaside");
    EXPECT_EQ(candy(), 900);

    // This replaces the refusal above, so the purchase now goes through and only the move is
    // refused.
    refuse(Const::DOME_UPDATE_API);
    const auto model = home().domeBgTran();
    play("press Seaside\npress Buy\npress Move in\npress OK\npress Close");
    expectIdle();
    EXPECT_EQ(PomuData::domeId(), Const::ASSET_BG001);
    // The old model is still the same living object, and was not rebuilt.
    EXPECT_TRUE(model);
}

TEST_F(Shops, ADomeThatFailsToLoadIsLoadedAfreshWithItsScene) {
    arriveWith(900, 0);
    server().setFaultHook([](const Standins::Request& request) {
        // Only the model's download fails. The server has accepted the move by then, so the home
        // that is built afresh comes up with the new dome.
        return Standins::Fault{.httpStatus = request.path.ends_with("/dm_seaside") ? 404 : 0};
    });
    play("press Menu\npress Domes\npress Seaside\npress Buy\npress Move in\nsee Load Error");
    EXPECT_FALSE(game().shows("設置しました"));

    server().setFaultHook({});
    const Handle<Component> before = home();
    play("press Try again");
    game().waitUntil([&] { return !before; }, "a new home scene");
    settleAtHome();
    EXPECT_THAT(home().domeBgTran()->name(), HasSubstr("Seaside"));
}

TEST_F(Shops, TheCandyVideoPaysOnlyWhenWatchedAndGranted) {
    arriveWith(0, 0);
    const auto expectNoReward = [&] {
        // The button returns once a new video is ready, which marks the end of the failed attempt.
        control("CandyVideo");
        expectSettled();
        EXPECT_EQ(candy(), 0);
        EXPECT_FALSE(game().shows("Free candy!"));
        EXPECT_TRUE(game().find("CandyVideo")) << "the shop is still open, with a new video";
    };
    play("press Add\npress CandyVideo");
    // Waits until the video is on the screen, so that the next two checks see the state during it.
    // The music and the flag have to be back afterwards, which expectSettled checks.
    control("CloseVideo");
    EXPECT_TRUE(PomuData::disableRestart);
    EXPECT_FALSE(MainAudio::GetInstance().isPlaying(0));
    play("back");
    expectNoReward();

    // The server is asked both before and after a video, and a refusal of either call must end
    // without candy.
    for (const int status : {Const::AD_STATUS_BEFORE, Const::AD_STATUS_AFTER}) {
        refuseVideoCall(status);
        play("press CandyVideo\npress OK");
        expectNoReward();
    }

    server().setFaultHook({});
    // Leaves one video for the day, so that the button has to vanish after this reward.
    server().editPlayer([](Player& player) { player.allowance.candyVideos = 1; });
    play("press CandyVideo\nsee Free candy!");
    EXPECT_EQ(candy(), 50);
    EXPECT_EQ(std::ranges::count(game().texts(), "50"), 2) << "the reward, and a pack's price";
    play("press OK");
    expectSettled();
    EXPECT_FALSE(game().find("CandyVideo")) << "the day's last";
    play("back");
    expectIdle();
}

TEST_F(Shops, TheTreasureBoxComesByChanceAndEveryWayOutLeavesTheGameAsItWas) {
    using Kavo::Pomu::App::Common::Ctrl::AdmobCtrl;
    // Hiding and showing the box must neither bring one that was not won nor lose one that was.
    const auto takePhoto = [] {
        logic<AdmobCtrl>().HideTreasurebox();
        logic<AdmobCtrl>().ShowTreasurebox();
    };
    arriveWith(0, 0);
    // Lets the box be offered again, so that its absence below comes from the draw alone.
    PomuData::isCheckedAd = false;
    comeBack(false);
    takePhoto();
    EXPECT_FALSE(game().find(kBox));

    comeBack(true);
    takePhoto();
    // Turning the offer down keeps the box, and so does a refused first call: the steps below
    // press it again.
    play("press treasure_box_clone\nsee Watch a short video\nrun 20\nback");
    expectIdle();

    refuseVideoCall(Const::AD_STATUS_BEFORE);
    play("press treasure_box_clone\npress Watch\npress OK");
    expectIdle();

    const int before = candy();
    refuseVideoCall(Const::AD_STATUS_AFTER);
    play("press treasure_box_clone\npress Watch\npress OK");
    expectIdle();
    // A refusal after the video has been watched does use up the box.
    EXPECT_FALSE(game().find(kBox));

    openBox();
    play("press CloseVideo");
    expectIdle();
    EXPECT_EQ(candy(), before);
    // The draw is won again, but the flag that openBox would clear still stands, so no box comes.
    comeBack(true);
    EXPECT_FALSE(game().find(kBox)) << "once a run";
}

TEST_F(Shops, AVideoThatFailsOrIsGoneLeavesTheGameAsItWas) {
    arriveWith(0, 0);
    comeBack(true);
    // The order matters: the new home has its video loaded by now, so the offer is made and it is
    // the playing that fails.
    spoilHouseVideo();
    openBox();
    play("press OK");
    expectIdle();

    mendHouseVideo();
    // Spoiled again right after the mending, so that the shop too has a video that is loaded but
    // cannot be played.
    spoilHouseVideo();
    play("press Add\npress CandyVideo\npress OK");
    expectSettled();
    play("back");
    expectIdle();
    EXPECT_EQ(candy(), 0);

    // The offer is taken after the video has gone.
    mendHouseVideo();
    PomuData::isCheckedAd = false;
    play("press treasure_box_clone\nsee Watch a short video");
    spoilHouseVideo();
    // This load finds no house video, so the one behind the open offer is gone when Watch is
    // pressed.
    Device::services().rewardVideo->load(Const::TREASURE_AD_UNIT_ID);
    play("run 2\npress Watch\npress OK");
    expectIdle();
}

TEST_F(Shops, TheTreasureBoxHoldsCandyOrGoods) {
    // Enough videos that the day's limit does not end the loop below before both outcomes have
    // come.
    arriveAsGuest([](Player& player) { player.allowance.treasureVideos = 99; });
    comeBack(true);
    // The server tosses a coin.
    bool gotCandy = false, gotGoods = false;
    while (!gotCandy || !gotGoods) {
        // Taken afresh in each round, because earlier rounds have already added to the purse and
        // the goods.
        const Player before = server().player();
        openBox();
        control("OK");
        // This text appears only with a candy reward, so its absence means goods.
        if (game().shows("宝箱から")) {
            gotCandy = true;
            EXPECT_THAT(game().texts(), Contains("80"));
            EXPECT_EQ(server().player().freeCandy, before.freeCandy + 80);
            play("press OK");
            expectIdle();
        } else {
            gotGoods = true;
            EXPECT_NE(server().player().goods, before.goods);
            play("press OK\nuntil GoodsTreasure\npress Tap\npress Go home");
            settleAtHome();
            expectIdle();
            // The goods lead through another scene, and the home after it has made a draw that was
            // not rigged. The next round needs a won one.
            comeBack(true);
        }
    }
}

TEST_F(Shops, TheTreasureBoxsMusicWaitsForItsReward) {
    arriveAsGuest([](Player& player) { player.allowance.treasureVideos = 99; });
    comeBack(true);
    // Written by the server's hook and read by the test, which need not run on the same thread.
    std::atomic<bool> isClaimed = false;
    server().setFaultHook([&](const Standins::Request& request) {
        using namespace std::chrono_literals;
        const bool isClaim = request.path == "/api" + std::string(Const::AD_API) &&
                             request.plain.find("\"status\":1") != std::string::npos;
        isClaimed = isClaimed || isClaim;
        // Holds the claim's answer back for 300 ms, long enough for the test to see that the music
        // is still silent.
        return Standins::Fault{.stall = isClaim ? 300ms : 0ms};
    });
    const MainAudio& audio = MainAudio::GetInstance();
    bool gotCandy = false, gotGoods = false;
    while (!gotCandy || !gotGoods) {
        // Reset before the box opens, or the last round's claim would end the wait at once.
        isClaimed = false;
        openBox();
        game().waitUntil([&] { return isClaimed.load(); }, "the claim");
        EXPECT_FALSE(audio.isPlaying(0)) << "while the server draws";
        control("OK");
        if (game().shows("宝箱から")) {
            gotCandy = true;
            EXPECT_EQ(audio.isPlayingIndex(0), Const::MAIN_BGM_NO);
            play("press OK");
            expectIdle();
        } else {
            gotGoods = true;
            EXPECT_FALSE(audio.isPlaying(0)) << "before the alert";
            play("press OK");
            game().waitUntil([&] { return audio.isPlayingIndex(0) == Const::TUHAN_BGM_NO2; }, "its music");
            play("until GoodsTreasure\npress Tap\npress Go home");
            settleAtHome();
            comeBack(true);
        }
    }
    // The hook refers to a local variable, so it is taken out before that goes.
    server().setFaultHook({});
}

TEST_F(Shops, OptionsActAtOnceAreStoredAndLeadToTheirPages) {
    arriveWith(123, 45);
    play("press Menu\npress Options\nsee 1.0.0\npress Smooth motion\npress Notifications\npress Music");
    const Rect sounds = control("Sounds").rect;
    // Drags from the middle to half a width beyond the left end, so the volume has to stop at 0.
    game().drag(sounds.center(), sounds.center() - Vec2(sounds.size().x, 0));
    EXPECT_EQ(Time::settings().targetFrameRate, 30);
    EXPECT_EQ(Device::services().push.calls().back(), "setSubscription off");
    // A press lands in the middle of the slider, which gives about one half.
    EXPECT_NEAR(MainAudio::GetInstance().volumeMaxAll(), 0.5, 0.02);
    EXPECT_EQ(MainAudio::GetInstance().volumeSeMaxAll(), 0);
    // The default of -1 tells an entry that was never stored from a stored 0.
    EXPECT_EQ(Prefs::getInt("power", -1), 1);
    EXPECT_EQ(Prefs::getInt("push", -1), 0);
    EXPECT_NEAR(Prefs::getInt("BgmVolume", -1), 50, 2);
    EXPECT_EQ(Prefs::getInt("SeVolume", -1), 0);

    play("press Balances\nsee Paid\nrun 20");
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"Paid", "Free", "0", "123", "45"}));
    play("back\npress Smooth motion\nrun 2");
    EXPECT_EQ(Time::settings().targetFrameRate, 60);

    play("press Credits\nsee Starring\npress Close");
    expectIdle();
    using Query = decltype(Standins::Request::query);
    // Shared with the hook, so it lives as long as the hook does, even beyond this test. It takes
    // one value, so the page may be asked for only once.
    const auto asked = std::make_shared<std::promise<Query>>();
    server().setFaultHook([asked](const Standins::Request& request) {
        if (request.path.ends_with("/help.html"))
            asked->set_value(request.query);
        return Standins::Fault{};
    });
    play("press Menu\npress Options\npress Help\nsee costs real\nback");
    expectIdle();
    const std::string user = Prefs::getString(PomuData::kUserIdPref), key = PomuData::orvikAPIKey().value();
    // Empty values on both sides would also compare as equal, so they are ruled out first.
    EXPECT_FALSE(user.empty() || key.empty());
    EXPECT_EQ(asked->get_future().get(), (Query{{"co", "1"}, {"pr", "2"}, {"u", user}, {"ts", key}}));
}

TEST_F(Shops, OptionsSurviveARestart) {
    // An earlier run of the game changes the options, and the checks then read them in a new run.
    playEarlier(script("first_run.drive") +
                "run 30\npress Close\nrun 30\npress Close\npress Menu\npress Options\n"
                "press Smooth motion\npress Notifications\npress Music\npress Sounds\nrun 5");
    play("press Start");
    settleAtHome();
    // Checked before the options are opened, so the values must have been applied at the start and
    // not by that screen.
    EXPECT_EQ(Time::settings().targetFrameRate, 30);
    EXPECT_NEAR(MainAudio::GetInstance().volumeMaxAll(), 0.5, 0.02);
    EXPECT_NEAR(MainAudio::GetInstance().volumeSeMaxAll(), 0.5, 0.02);

    const auto& shown = logic<Kavo::Pomu::App::Common::Ctrl::OptionCtrl>();
    play("press Menu\npress Options\nsee Smooth motion");
    EXPECT_NEAR(shown._bgmSlider->value(), 0.5, 0.02);
    EXPECT_NEAR(shown._seSlider->value(), 0.5, 0.02);
    // The buttons have to show the stored state as well, and not the one they are built with.
    EXPECT_EQ(shown._btnPowerSave->image()->sprite, shown._spriteOff);
    EXPECT_EQ(shown._btnPUSH->image()->sprite, shown._spriteOff);
}

} // namespace
