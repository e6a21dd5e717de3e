/*
 * Plays the home screen: moving and zooming the dome, its menu and back key, the return after time
 * away, the bowl and its ship, and the web pages with their adverts. The tests reach into the live
 * scene's components and compare them with the settings and player data that the game holds.
 * Faults on the server's requests bring about refusals, stalls and altered boot answers. They are
 * set after the arrival, which uses the same hook.
 */
#include "data/pomu_data.h"
#include "device/web/web_view.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/render/particle_emitter.h"
#include "home/food/food_panel.h"
#include "home/home.h"
#include "screens/web/web_view_ctrl.h"
#include "shell/pomu_utils.h"
#include "tests/journeys/journey.h"

#include <atomic>

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using namespace std::chrono_literals;
using Common::Cpnt::FoodLogItemCpn, Common::Cpnt::FoodLogPanelCpn;
using Standins::Fault, Standins::Request;

class HomeJourney : public Testing::Journey {
protected:
    // Looked up on each call, because a restart builds a new home scene and a kept reference would
    // then point to the old one.
    static Home::Home& home() { return *World::findComponent<Home::Home>(); }
    static Vec3 domeAt() { return home().domeTran().transform().position(); }
    static bool isShipOut() { return World::find("FoodShip(Clone)"); }

    /// Requests whose path contains `part` meet `fault`.
    void spoil(std::string part, Fault fault) {
        // The hook outlives this call, so it holds copies of both arguments. An empty part is
        // found in every path, so spoil("", ...) meets all requests.
        server().setFaultHook([part, fault](const Request& request) {
            return request.path.find(part) != std::string::npos ? fault : Fault{};
        });
    }

    /// Comes back after a while, to a boot answer that `change` has been at.
    void returnTo(const std::function<void(Json&)>& change) {
        spoil("/boot/", {.rewrite = [change](const std::string& body) {
                  Json answer = Json::parse(body);
                  change(answer);
                  return answer.dump();
              }});
        // The handle turns empty once the old scene is gone. Without that wait, "until Home" could
        // be satisfied by the scene that is about to be replaced.
        const Handle before = home();
        play("away 61");
        game().waitUntil([&] { return !before; }, "the restart");
        play("until Home");
    }
};

TEST_F(HomeJourney, TheDomePansZoomsAndAnswersTaps) {
    arriveAsGuest();
    const auto pomi = [&] { return game().find("TapTarget").value().point; };
    // The emitters are counted before the tap, since the scene may hold some already; only a rise
    // shows that the tap made an effect.
    const std::size_t effects = World::top().getAllInChildren<ParticleEmitter>().size();
    game().tap(pomi());
    game().run(5);
    EXPECT_GT(World::top().getAllInChildren<ParticleEmitter>().size(), effects);

    const auto bowl = [&] { return game().find("Esa01(Clone)").value().rect.center(); };
    const Vec2 before = bowl();
    play("drag 100 300 120 280\nrun 3");
    // The finger went 20 to the right and 20 up the other axis, from 300 to 280, so the bowl must
    // have moved by (20, -20), give or take 1.5.
    EXPECT_LT(glm::distance(bowl(), before + Vec2(20, -20)), 1.5F) << "it stays under the finger";
    play("drag 100 600 480 200\nrun 3");
    // The drag is far longer than the dome may move, so it stops exactly at the limits and can be
    // compared without a tolerance.
    EXPECT_EQ(domeAt(), Vec3(PomuData::confMst()->camMoveRangeX, PomuData::confMst()->camMoveRangeY, 0));

    play("pinch 253 450 100\nrun 3");
    EXPECT_NEAR(home().zoomScale(), 0.4F, 0.05F);
    play("pinch 253 450 300\nrun 3");
    // The wide pinches go past both ends of the zoom, so the camera must rest exactly on the
    // configured size at each end.
    EXPECT_EQ(home()._cam->orthographicSize, PomuData::confMst()->camZoomOrthoSize);
    play("pinch 253 450 -300\nrun 3");
    EXPECT_EQ(home()._cam->orthographicSize, PomuData::confMst()->camOrthoSize);

    SceneObject& stray = World::top().createChild("Stray");
    stray.transform().setPosition({20, 11, 5});
    // Around the centre (10, 10), x 20 lies too far out and is cut to 10 plus the zoomed range,
    // even with 1.5 as the last argument. A y of 11 is within range and stays, and z is not
    // touched.
    Common::PomuUtils::AdjustDomePos(stray, {10, 10, 0}, 1.5F);
    EXPECT_EQ(stray.transform().position(), Vec3(10 + PomuData::confMst()->camZoomMoveRangeX, 11, 5));
}

TEST_F(HomeJourney, PagesMenuHeartbeatAndBackKey) {
    bootPastTutorial(kGuestSignIn);
    play("see Housewarming\nback\nsee A word from our sponsor\npress Close\nsee Welcome home!");
    play("press Menu\npress News\nsee The latest\npress Close");
    play("press Menu\npress Book\nrun 30");
    EXPECT_FALSE(game().shows("Welcome home!")) << "the banner goes with the header";
    play("press Close\nsee Welcome home!");

    // The back key closes one thing at a time, and only then offers to leave.
    play("press Menu\npress Food\nsee In the bowl\nrun 30\nback\nrun 30");
    // The lottery's button belongs to the menu, so finding it shows that the back key closed the
    // food panel and left the menu open.
    EXPECT_TRUE(game().find("Lottery"));
    play("back\nrun 60");
    EXPECT_FALSE(game().shows("Leave Pomu"));
    play("back\nsee Leave Pomu\nrun 30\nback\nrun 60");
    EXPECT_FALSE(game().shows("Leave Pomu"));

    // The hook holds a share of the counter and can outlive this scope. The counter is atomic, so
    // the count holds on whichever thread the hook runs.
    const auto heartbeats = std::make_shared<std::atomic<int>>();
    server().setFaultHook([heartbeats](const Request& request) {
        *heartbeats += request.path == "/api/heartbeat/";
        return Fault{};
    });
    // Sets the last heartbeat back by 300, which makes one due now. The count of exactly 1 after
    // 120 frames shows that sending it starts the interval afresh.
    PomuData::latestHeartBeatTime -= 300;
    game().run(120);
    EXPECT_EQ(*heartbeats, 1);

    play("back\npress Yes\nrun 30");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(HomeJourney, TimeAwayBringsCandyAndHungerAndTheShipRefills) {
    arriveAsGuest();
    const int before = PomuData::gold();
    // A little less than the 21600 seconds of the full bowl that the arrival gives, so the
    // visitors have left candy and the food is running out but not yet gone.
    play("away 20000\nsee Your visitors left");
    const int bonus = PomuData::bonusGold();
    EXPECT_EQ(PomuData::gold(), before + bonus);
    // The balance already includes the bonus, while the header keeps the old number until Collect
    // is pressed.
    EXPECT_EQ(home()._txtGold->text(), std::to_string(before));
    play(fmt::format("see {}\npress Collect\nrun 5", bonus));
    EXPECT_LT(std::stoi(home()._txtGold->text()), before + bonus) << "it is counted up";
    play(fmt::format("see {}", before + bonus));

    // The event page and the advert have had their turn.
    play("see えさがなくなってしまいます\npress Feed\nsee In the bowl");
    // The refill is refused, so the ship must not set out.
    spoil("/food/", {.refusal = 2000001});
    play("press Refill\npress OK\nrun 60");
    EXPECT_FALSE(isShipOut());

    server().setFaultHook({});
    // The dome is dragged aside first, so that finding it near the origin later shows that the
    // ship's arrival brought it back.
    play("drag 100 300 300 300\npress Menu\npress Food\npress Refill");
    game().waitUntil(isShipOut, "the ship");
    EXPECT_LT(glm::length(domeAt()), 0.01F);
    EXPECT_FALSE(World::find("Bowl/Large")) << "the bowl fills only under the ship";
    game().waitUntil([&] { return game().find("Menu").has_value(); }, "the menu button");
    EXPECT_TRUE(World::find("Bowl/Large"));
    play("press Esa01(Clone)\nsee 100\nrun 30");
    // A full bowl still opens its panel, but offers no refill.
    EXPECT_FALSE(game().find("Refill"));
}

TEST_F(HomeJourney, PagesThatFailOrNeverComeGiveTheSceneBack) {
    bootPastTutorial(kGuestSignIn);
    play("see Housewarming");
    // Stalls every request, so the advert that would follow the first page does not come and the
    // menu is free at once.
    spoil("", {.stall = 60s});
    play("press Close\npress Menu"); // Without the advert.
    play("press How to\nsee could not be loaded");

    spoil("", {.httpStatus = 404});
    play("run 150\npress Menu\npress News\nrun 20\nsee could not be loaded");

    // With the answers back to normal the same page opens, so the earlier failures have left
    // nothing in its way.
    server().setFaultHook({});
    play("press Menu\npress How to\nsee How to play");
}

TEST_F(HomeJourney, APageWhosePicturesNeverComeIsShownWithoutThemBeforeItsWindowGivesUp) {
    bootPastTutorial(kGuestSignIn);
    play("see Housewarming");
    server().setFaultHook([](const Request& request) {
        // The advert fails outright, to keep it from covering the menu. Only the icons stall, so
        // the page's text arrives while its pictures do not.
        if (request.path.find("/adverts/") != std::string::npos)
            return Fault{.httpStatus = 404};
        return request.path.find("/icons/") != std::string::npos ? Fault{.stall = 60s} : Fault{};
    });
    play("press Close\npress Menu\npress How to\nsee Fill the bowl");
    const auto& pages = *World::findComponent<Common::Ctrl::WebViewCtrl>();
    // The text has been seen by now, and the window must still be open: it did not give up over
    // the pictures.
    EXPECT_TRUE(pages.isOpen());
    server().setFaultHook({});
}

TEST_F(HomeJourney, APageGoesWithItsPicturesOnceItsWindowCloses) {
    bootPastTutorial(kGuestSignIn);
    // The same component shows the Pomu Post and the how-to page, so this reference serves for
    // both.
    const auto& pages = *World::findComponent<Common::Ctrl::WebViewCtrl>();
    play("see Housewarming\npress Close\nsee Advert\npress Close\nrun 30");
    EXPECT_FALSE(home().object().get<Device::WebView>()) << "the advert";
    EXPECT_FALSE(pages.object().get<Device::WebView>()) << "the Pomu Post";
    play("press Menu\npress How to\nsee How to play\npress Close\nrun 30");
    EXPECT_FALSE(pages.object().get<Device::WebView>()) << "how to play";
    // Opening the page again shows that a new view is made after the last one was taken away.
    play("press Menu\npress How to\nsee How to play");
}

TEST_F(HomeJourney, OddAnswersAreShownSoundly) {
    arriveOnPlatform([](Standins::Player& player) { player.foodLog = {{0, 1}, {1, 1}, {2, 1}}; });
    // Points at a picture in the game's own build folder, so that an empty sprite later means that
    // the address was turned down.
    const Path local = Application::builtFolder() / "resources/icons/100010001.png";
    returnTo([&](Json& answer) {
        // The answer goes beyond what the screen can show: with 7 levels none of the level objects
        // appears, and 1500 portions are shown as 999.
        answer["bonus"] = {{"plus_gold", 20}, {"plus_level", 7}};
        answer["asset"]["food"]["asset_count"] = 1500;
        answer["food_log"]["icons"][0] = "file://" + local.string();
    });
    play("see Your visitors left");
    EXPECT_TRUE(std::ranges::none_of(home()._objCandyLevel, &SceneObject::activeSelf));
    play("press Collect\nrun 30\npress Esa01(Clone)\nsee 999\nsee Hana\nrun 30");
    auto& panel = *World::findComponent<FoodLogPanelCpn>();
    // The sprites lie in groups of four for each colour, and the full bowl is the last of its
    // group: colour 2 would give 3 + 4 * 2 = 11.
    EXPECT_EQ(panel._foodIcons->sprite, panel._foodSprite.at(3 + 4 * PomuData::foodDat().colorNo));

    const auto rows = panel.object().getAllInChildren<FoodLogItemCpn>();
    // An icon is transparent until its picture has arrived, so an alpha of 1 tells that it is
    // there.
    game().waitUntil([&] { return rows[1]->_imgIcon->color.a == 1; }, "Oliver's icon");
    EXPECT_FALSE(rows[0]->_imgIcon->sprite) << "no local file is read";

    // A row is recycled while its icon is on the way, and the icon that it then wants never comes.
    const auto log = PomuData::foodLogItemDataList();
    rows[1]->UpdateItem(2, log[2]);
    // The row now wants the local file, which is not read. The icon asked for just before may
    // still arrive within the 60 frames, and must not appear in this row.
    rows[1]->UpdateItem(0, log[0]);
    game().run(60);
    EXPECT_EQ(rows[1]->_imgIcon->color.a, 0);
    rows[1]->UpdateItem(1, log[1]);
    game().waitUntil([&] { return rows[1]->_imgIcon->color.a == 1; }, "Oliver's icon again");
}

TEST_F(HomeJourney, TwoFingersOpenOneScreen) {
    using enum Input::FingerEvent::Kind;
    arriveAsGuest();
    const Vec2 add = game().find("Add").value().point, presents = game().find("Presents").value().point;
    // Both fingers go down before either is lifted, so both buttons are pressed at the same time.
    // The last argument tells the fingers apart.
    for (const auto kind : {Down, Up}) {
        Input::post(Input::FingerEvent{kind, add, 0});
        Input::post(Input::FingerEvent{kind, presents, 1});
        game().run(2);
    }
    play("run 120");
    EXPECT_TRUE(World::find("CandyShop"));
    EXPECT_FALSE(World::find("PresentWindow"));
    // Pressing Menu afterwards shows that the second finger did not leave the screen blocked.
    play("press Close\npress Menu");
}

TEST_F(HomeJourney, PageMarginsCountInWholeHundredthsOfTheDisplay) {
    // The size has to be set before the first play, which starts the game with these options.
    options.size = {1080, 1920};
    play("until Title");
    // Lists the sides as left, top, right and bottom, the order of the expected numbers, so that
    // one comparison covers all four.
    const auto sides = [](const PageMargins& m) { return std::array{m.left, m.top, m.right, m.bottom}; };
    using Common::Ctrl::WebViewCtrl;
    EXPECT_EQ(sides(WebViewCtrl::marginsOf(WebViewCtrl::ScreenWindow)), (std::array{93, 427, 93, 427}));
    EXPECT_EQ(sides(WebViewCtrl::marginsOf(WebViewCtrl::ScreenFull)), (std::array{0, 0, 0, 285}));
    EXPECT_EQ(sides(Home::Home::advertMargins()), (std::array{80, 570, 80, 570}));
}

} // namespace
