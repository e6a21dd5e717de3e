/*
 * Plays the friend list, the invitations and the visits to friends' domes against a local server
 * whose answers the tests can spoil, delay or rewrite. Arriving comes first and the watching of
 * calls right after it, so the counts from `callsTo()` are about what the journey does from there
 * on. The fixture's helpers read views and scene objects and hold them against `PomuData`, the
 * game's own store. Several journeys play on from the state that their earlier steps left, so the
 * expected counts depend on the order of the steps.
 */
#include "data/pomu_data.h"
#include "screens/friends/friend_home.h"
#include "screens/friends/friend_list_item_cpn.h"
#include "shell/pomu_utils.h"
#include "signin/kit/entries.h"
#include "standins/server/rules/refusal.h"
#include "tests/journeys/social_journey.h"

#include <set>

namespace {

using namespace Engine;
using namespace Kavo::Pomu::App;
using namespace std::chrono_literals;
using Common::Cpnt::FriendListItemCpn, Common::Ctrl::FriendListCtrl;
using Standins::Refusal;

class FriendsJourney : public Testing::SocialJourney {
protected:
    void arrive(const PlayerEdit& edit = {}) {
        arriveOnPlatform(edit);
        watchCalls();
    }
    void openList() {
        play("press Menu\npress Friends");
        await("Visit");
    }

    /// The views of that list which are in use, once their pictures have come.
    std::vector<const FriendListItemCpn*> views(const std::string& list) {
        // Each call lets 60 frames pass, so even asking for the views moves the game on.
        play("run 60");
        std::vector<const FriendListItemCpn*> found;
        for (const SceneObject* view : Handle(World::find(list + "/Content"))->children()) {
            if (view->activeSelf())
                found.push_back(view->get<FriendListItemCpn>());
        }
        return found;
    }

    /// Drags the friend list to its end, checks every row on the way, and gives the names that it met.
    std::set<std::string> scrollThroughFriends() {
        std::set<std::string> names;
        // Rows are read before each drag, so eight drags of 200 units have to bring the end into
        // view; what the ninth uncovers is not looked at. The callers' count of 21 names shows
        // whether that was enough.
        for (int drag = 0; drag < 9; ++drag) {
            // A row that has just come into view may still be fading its picture in.
            game().waitUntil(
                [&] {
                    return std::ranges::all_of(views("FriendRows"), [](const FriendListItemCpn* view) {
                        return view->_iconCpn->_imgIcon->color.a == 1;
                    });
                },
                "every friend's picture");
            for (const FriendListItemCpn* view : views("FriendRows")) {
                const auto friends = PomuData::friendItemDataList();
                // The displayed name is the key back to the record, so every friend in the test
                // data needs a name of its own.
                const auto who =
                    std::ranges::find(friends, view->_txtName->text(), &FriendListItemData::name);
                SCOPED_TRACE(who->name);
                names.insert(who->name);
                EXPECT_EQ(frameOf(*view), PomuData::foodDic().at(who->foodAssetId).colorNo);
                EXPECT_TRUE(view->_balloon->sprite);
                // Holds both ways: the balloon for -1 has to appear for a favorite of -1 and for
                // no other value.
                EXPECT_EQ(view->_balloon->sprite == FriendListCtrl::balloonOf(-1), who->favorite == -1);
            }
            play("drag 200 600 200 400");
        }
        return names;
    }

    // Gives the index of the one active frame, which is compared with a food's `colorNo`. With
    // none active it gives the number of frames, besides failing the check.
    static int frameOf(const FriendListItemCpn& view) {
        const auto& frames = view._iconCpn->_imgFoodFrames;
        const auto isShown = [](const Handle<SceneObject>& frame) { return frame->activeSelf(); };
        EXPECT_EQ(std::ranges::count_if(frames, isShown), 1);
        return static_cast<int>(std::ranges::find_if(frames, isShown) - frames.begin());
    }

    static FriendHome::FriendHome& visit() { return *World::findComponent<FriendHome::FriendHome>(); }
    static Vec3 domeAt() { return visit()._domeTran->transform().position(); }

    void expectDomeOf(const std::string& name, int domeId) {
        play("until FriendHome");
        EXPECT_EQ(visit()._txtName->text(), name);
        const DomeMst::Param& dome = PomuData::GetDomeParam(domeId);
        EXPECT_TRUE(World::find("/GameRoot/DomeRoot/" + dome.path + "(Clone)"));
        const auto placeOf = [](const std::string& object) {
            return Handle(World::find("/GameRoot/DomeRoot/" + object))->transform().position();
        };
        EXPECT_LT(glm::distance(placeOf("Esa01(Clone)"), dome.food01), 0.01F);
        const MotionSlots slots = PomuData::friendMotionInfos();
        // Slots without a motion are passed over. The filled ones may be up to 0.11 off their
        // mark, where the food gets 0.01.
        for (std::size_t position = 0; position < slots.size(); ++position) {
            if (slots[position])
                EXPECT_LT(glm::distance(placeOf("Pos" + std::to_string(position)), dome.prop[position]),
                          0.11F);
        }
    }

    static constexpr int kMeadow = 200010001, kSeaside = 200020001, kSnowyNight = 200030001;
};

TEST_F(FriendsJourney, AGuestGetsTheNoticeInPlaceOfTheList) {
    arriveAsGuest();
    watchCalls();
    play("press Menu\npress Friends\nsee Friends come with a Vesk account");
    EXPECT_FALSE(World::find("Hud/Header"));
    play("press OK");
    await("Menu");
    EXPECT_TRUE(World::find("Hud/Header"));
    EXPECT_EQ(callsTo("/friend/"), 0);
}

TEST_F(FriendsJourney, ScrollsThroughEveryPageAndInvites) {
    arrive();
    openList();
    EXPECT_EQ(scrollThroughFriends().size(), 21);
    play("back");
    openList();
    EXPECT_EQ(callsTo("/friend/"), 3) << "each page once, and none for opening again";

    const int candy = PomuData::gold();
    play("press Invite friends\nsee Aunt Bea\npress Invite\npress Not now\npress Invite");
    await("Send");
    play("back");
    pressInRow(1, "Invite");
    // Two confirmations have been left by now, one by its button and one by the back key, and
    // neither may have reached the server.
    EXPECT_EQ(callsTo("/friend/invite/"), 0);
    play("press Send\nsee Invitation sent!\nsee Here's some candy\npress Collect");
    await("Invite");
    play("run 5");
    EXPECT_EQ(PomuData::gold(), candy + 30);
    EXPECT_FALSE(game().shows("Caspar"));
    const auto posts = server().platformPosts();
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].recipient, "friend08");
    // Compared as text, so the order of the keys counts as well.
    EXPECT_EQ(posts[0].content, R"({"main_text":{"owner":"Dome keeper"},"template_id":"kxpomu_invite01"})");

    play("back");
    await("Visit");
    play("back");
    await("Menu");
}

TEST_F(FriendsJourney, PagesThatTheInvitationListFetchesReachTheFriendListOnce) {
    arrive();
    play("press Menu\npress Friends\nsee Hana");
    spoil("/friend/", {.stall = 600ms}); // Both lists now want the second page.
    play("press Invite friends");
    game().waitUntil([] { return !PomuData::friendAdditionalLoadEnable(); }, "the last page");
    play("run 30\nback");
    EXPECT_EQ(scrollThroughFriends().size(), 21);
    // The names above are a set and would hide a friend listed twice; the size of the store does
    // not.
    EXPECT_EQ(PomuData::friendItemDataList().size(), 21);
}

TEST_F(FriendsJourney, VisitsFeedsOnceGoesOnAndComesHome) {
    // The entry in the food log gives the Food screen something to visit later on.
    arrive(
        [](Standins::Player& player) { player.foodLog = {{.friendIndex = 2, .at = player.countedUntil}}; });
    openList();
    play("press Visit");
    expectDomeOf("Hana", kSeaside);
    EXPECT_TRUE(World::find("Treasure02(Clone)"));

    play("drag 100 450 450 450\nrun 2");
    // The drag asks for more than the dome may move, so the dome has to stop exactly on the limit.
    EXPECT_FLOAT_EQ(domeAt().x, PomuData::confMst()->camMoveRangeX);
    play("press Feed");
    game().waitUntil([] { return World::find("FoodShip(Clone)"); }, "the ship");
    // Feeding brings the dragged dome back to the middle by the time the ship is seen.
    EXPECT_NEAR(domeAt().x, 0, 0.01F);
    play("drag 100 450 450 450\nrun 300");
    EXPECT_NEAR(domeAt().x, 0, 0.01F) << "the dome takes no touch while the ship flies";
    play("tap 253 597\nsee もう、あげられません\nsee They're full for now!\nrun 130"); // The bowl feeds too.
    // The tap on the bowl is turned down without asking the server, so the count stays at the one
    // call from the button.
    EXPECT_EQ(callsTo("/food/friend/"), 1);
    EXPECT_TRUE(server().player().friendsFedAt.contains(0));

    play("press Friends");
    await("Visit");
    play("back\nrun 90");
    EXPECT_EQ(game().scene(), "FriendHome") << "the key closes only the list";
    play("press Friends");
    pressInRow(1, "Visit");
    // The scene has the same name before and after, so waiting for `FriendHome` alone would pass
    // in Hana's dome. The handle to the old scene's component turns empty once that component is
    // gone.
    game().waitUntil([first = Handle(visit())] { return !first; }, "the next dome");
    expectDomeOf("Oliver", kSnowyNight);

    play("back");
    settleAtHome();
    play("press Menu\npress Food\npress Visit");
    expectDomeOf("ゆず", kMeadow);
    play("press Home");
    settleAtHome();

    // Neither a failure nor a refusal shows the dome that the store still holds.
    for (const auto& [fault, dismissal] :
         {std::pair{Standins::Fault{.httpStatus = 500}, "Cancel"},
          std::pair{Standins::Fault{.refusal = static_cast<int>(Refusal::NoSuchFriend)}, "OK"}}) {
        spoil("/friend/dome/", fault);
        openList();
        play("press Visit");
        game().press(dismissal);
        game().waitUntil(
            [&] {
                // Checked on every poll, not just at the end, so a stale dome that is seen in
                // passing fails too.
                EXPECT_FALSE(World::find("Pos0") && game().scene() == "FriendHome");
                return game().scene() == "Home";
            },
            "the way home");
        settleAtHome();
    }
}

TEST_F(FriendsJourney, FailedCallsLeaveNoDeadEnd) {
    arrive();
    spoil("/friend/", {.httpStatus = 500});
    play("press Menu\npress Friends\nsee Friend list api Error\npress Cancel");
    await("Menu");

    // The next opening asks again. Its second page fails, and is not asked for over and over.
    mend("/friend/");
    play("press Menu\npress Friends\nsee Hana");
    // Set only once Hana is on screen, so the first page is in and the second is the one that
    // fails.
    spoil("/friend/", {.httpStatus = 500});
    play("press Cancel\nrun 120");
    // One call for the opening that failed, one for the first page and one for the second; the 120
    // frames must not add a fourth.
    EXPECT_EQ(callsTo("/friend/"), 3);
    EXPECT_TRUE(game().find("Visit"));

    // With the server out of reach both lists close, and the home scene carries on.
    play("press Invite friends");
    await("Menu");
    mend("/friend/");
    openList();

    // Refused at the first step, before anything is posted.
    spoil("/friend/invite/", {.refusal = static_cast<int>(Refusal::NotInvitable)});
    play("press Invite friends\npress Invite\npress Send\npress OK");
    mend("/friend/invite/");
    EXPECT_TRUE(server().platformPosts().empty());

    // This time only the closing call is refused, after the message has gone out: it is the one
    // post counted further down.
    spoil("/friend/invite/done/", {.refusal = static_cast<int>(Refusal::NotInvitable)});
    play("press Invite\npress Send\npress OK\nrun 40");
    EXPECT_FALSE(game().shows("Invitation sent!"));
    mend("/friend/invite/done/");

    KXCoreLite::Kit::call<"KXCoreLite_failNext">(31);
    play("press Invite\npress Send\nsee Message not sent\npress Collect");
    // The post is left from the refused try before; this one sent none, yet the invitation is
    // recorded.
    EXPECT_EQ(server().platformPosts().size(), 1);
    EXPECT_EQ(server().player().invited, std::set{7});
}

TEST_F(FriendsJourney, AnIconPastItsBudgetIsLeftOut) {
    using Kavo::Pomu::App::Common::PomuUtils;
    arrive();
    const auto png = [](int width, int height) {
        return std::string(asText(Bitmap(width, height, {90, 160, 220, 255}).encodePng()));
    };
    // An arithmetic-coded frame header of 4096 by 4096, with nothing to unpack behind it.
    const std::string vastJpeg = std::string("\xFF\xD8\xFF\xDB\x00\x43\x00", 7) + std::string(64, '\x01') +
                                 std::string("\xFF\xC9\x00\x0B\x08\x10\x00\x10\x00\x01\x01\x11\x00", 13) +
                                 std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) +
                                 std::string(16, '\0') + "\xFF\xD9";
    // Each limit is tried on its own: 512 by 513 is one row more than allowed, while the last file
    // holds a tiny picture and is too long only because of its padding.
    const struct {
        const char* name;
        std::string file;
        bool isShown;
    } icons[] = {
        {"as large as the real ones", png(256, 256), true},
        {"at the budget", png(512, 512), true},
        {"a row past the budget", png(512, 513), false},
        {"a JPEG that claims 4096 by 4096", vastJpeg, false},
        {"a small picture in a file past the limit", png(8, 8) + std::string(PomuUtils::kIconBytes, '\0'),
         false},
    };
    std::vector<std::string> addresses;
    for (std::size_t row = 0; row < std::size(icons); ++row) {
        // Row 0 is served at `/icons/100010001.png` and row 1 at `/icons/100020001.png`.
        const std::string path = fmt::format("/icons/1000{}0001.png", row + 1);
        addresses.push_back(server().address() + path);
        spoilFile(path, {.rewrite = [file = icons[row].file](const std::string&) { return file; }});
    }
    rewrite("/friend/", [addresses](Json& answer) {
        for (std::size_t row = 0; row < addresses.size(); ++row)
            answer["friend"]["user_icons"][row] = addresses[row];
    });
    openList();
    const auto rows = views("FriendRows");
    game().waitUntil([&] { return rows[0]->_iconCpn->_imgIcon->color.a == 1; }, "the first icon");
    // The icons that are left out give no sign to wait for, so the remaining rows get a fixed 120
    // frames to finish.
    play("run 120");
    for (std::size_t row = 0; row < std::size(icons); ++row) {
        const Ui::Image& icon = *rows.at(row)->_iconCpn->_imgIcon;
        EXPECT_EQ(icon.color.a == 1, icons[row].isShown) << icons[row].name;
        EXPECT_EQ(static_cast<bool>(icon.sprite), icons[row].isShown) << icons[row].name;
    }
}

TEST_F(FriendsJourney, OddRecordsGiveTidyRows) {
    arrive();
    const std::vector<std::string> names = {std::string(3000, 'W'), "<b>Bold</b> &amp; {0}",
                                            "Mia 🌸❤️👩‍👩‍👧", "김민수 Иван",
                                            "Marguerite von Hohenberg\n\n\nIII"};
    rewrite("/friend/", [names, notAPicture = server().address() + "/assets/Android/Android"](Json& answer) {
        Json& friends = answer["friend"];
        const std::string icons[] = {"", "file:///etc/passwd", "https://127.0.0.1:1/x.png", "%%",
                                     notAPicture};
        for (std::size_t row = 0; row < names.size(); ++row) {
            friends["user_names"][row] = names[row];
            friends["user_icons"][row] = icons[row];
        }
        // This favorite and the food id below are the odd ones: their rows have to fall back to
        // the balloon for -1 and to frame 0.
        friends["favorite"][0] = 123;
        friends["food_ids"][1] = 0;
        // With nobody to invite and no further page to fetch, the invitation list has to settle on
        // its empty notice.
        friends["invite_enables"] = std::vector(friends["mids"].size(), 0);
        friends["load_enable"] = 0;
    });
    openList();
    const auto rows = views("FriendRows");
    for (std::size_t row = 0; row < names.size(); ++row) {
        // The text has to come through as it was sent, markup, entities and line breaks included.
        EXPECT_EQ(rows[row]->_txtName->text(), names[row]);
        EXPECT_EQ(rows[row]->_iconCpn->_imgIcon->color.a, 0);
    }
    EXPECT_EQ(rows[0]->_balloon->sprite, FriendListCtrl::balloonOf(-1));
    EXPECT_EQ(frameOf(*rows[1]), 0);
    play("press Invite friends\nsee Nobody left to invite\npress Close\npress Visit\nuntil FriendHome");

    // Clearing the flags empties the friend list while the records themselves still arrive.
    rewrite("/friend/", [](Json& answer) {
        answer["friend"]["player_flags"] = std::vector(answer["friend"]["mids"].size(), 0);
    });
    const int calls = callsTo("/friend/");
    play("press Friends\nsee No friends here yet\nrun 120");
    EXPECT_EQ(callsTo("/friend/"), calls + 3) << "an empty list looks through the further pages";
}

} // namespace
