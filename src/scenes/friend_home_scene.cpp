/*
 * Builds the scene of a visit to a friend's dome. `FriendHome` is the hub: the buttons send their
 * messages to it, and it holds handles to the labels, the camera and the two controllers for food
 * and for the friends list. Those controllers point back to it, so the hub is made first and the
 * links are set in both directions.
 */
#include "scenes/catalog.h"
#include "scenes/dome_world.h"
#include "scenes/friend_list.h"
#include "screens/friends/friend_home.h"

namespace Scenes {

using Kavo::Pomu::App::Common::Ctrl::FoodCtrl;
using Kavo::Pomu::App::FriendHome::FriendHome;

namespace {

void header(Node parent, FriendHome& visit) {
    const auto sign =
        card(parent).size(Theme::kPanelWidth, 108).at(kTop, {0, 2 * Theme::kMargin}).named("Host");
    visit._iconCpn = friendIcon(sign, 80);
    const auto words = column(sign, {.gap = 0});
    label(words, "You are visiting", {.look = Theme::kCaption, .align = kLeft, .color = Theme::kFadedInk});
    visit._txtName = label(words, "", {.look = Theme::kHeading, .align = kLeft});
    visit._balloon = sway(favourite(sign, 76), 3, 2.4F);
}

// The three buttons differ by message alone; the one for home also answers the back key.
void controls(Node parent, FriendHome& visit) {
    // The middle button takes just `margin.y`, so that it stays centred and still stands as high
    // above the foot as the other two.
    const Vec2 margin(Theme::kMargin + 4);
    roundButton(parent, "home", send(visit, FRIEND_HOME_ON_HOME).orBackKey(),
                {Tone::Cream, Bulk::Large, "Home"})
        .at(kBottomLeft, margin);
    roundButton(parent, "food", send(visit, FRIEND_HOME_ON_FOOD_CHARGE), {Tone::Coral, Bulk::Huge, "Feed"})
        .at(kBottom, {0, margin.y});
    roundButton(parent, "friends", send(visit, FRIEND_HOME_ON_FRIEND).sounding("open"),
                {Tone::Cream, Bulk::Large, "Friends"})
        .at(kBottomRight, margin);
}

} // namespace

void buildFriendHome(SceneObject& root) {
    const Stage stage(root);
    const DomeWorld world(root, "friend");
    SceneObject& logic = root.createChild("SceneLogic");
    logic.add<Kavo::Common::Game::GameMst>();
    auto& visit = logic.add<FriendHome>();
    visit._domeTran = world.dome;
    visit._cam = world.camera;
    visit._touchCpn = world.touch;
    header(stage.ui, visit);
    controls(stage.ui, visit);

    auto& food = logic.add<FoodCtrl>();
    visit._foodCtrl = food;
    food._sceneLogic = visit;
    food._rootTran = world.root;
    food._domeTran = world.dome;
    const auto refusal = toast(stage.ui);
    gloss(refusal, FoodCtrl::kRefusal, "They're full for now!");
    food._toastCpn = refusal;

    auto& friends = logic.add<FriendListCtrl>();
    visit._friendListCtrl = friends;
    friends._sceneLogic = visit;
    // This also fills in the controller's own handles, such as its panel and its balloon pictures;
    // the returned popup is not needed here.
    friendList(stage.ui, friends);
}

} // namespace Scenes
