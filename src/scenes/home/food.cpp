/*
 * Builds the food window, with the state of the bowl, a log of the friends who filled it, and the
 * refill button. buildFood does not create the controller but completes the one the stage already
 * holds, giving it the home scene, the world's objects and the shared toast. Widgets that show
 * data are stored in the panel and its log items, while presses are sent to the controller.
 */
#include "home/food/food_ctrl.h"
#include "home/food/food_panel.h"
#include "scenes/home/home_screens.h"

namespace Scenes {

using namespace Kavo::Pomu::App::Common::Cpnt;

namespace {

/// By a food's colour number.
constexpr const char* kFlavours[] = {"coral", "butter", "mint", "lilac"};

// Fills the panel's picture, percentage and gauge fields; the values themselves are written later.
void bowl(Node parent, FoodLogPanelCpn& panel) {
    const auto top = plate(parent, Theme::kPalePeach).height(116);
    panel._foodIcons = portrait(top, 108);
    // The sprites form one flat list, flavour by flavour, so a sprite stands at colour * kLevels +
    // level. With three levels, "food/mint_1" would be at 2 * 3 + 1 = 7. Reordering the flavours
    // or swapping the loops would show the wrong food.
    for (const char* flavour : kFlavours) {
        for (int level = 0; level < FoodLogPanelCpn::kLevels; ++level)
            panel._foodSprite.push_back(sprite("food/" + (flavour + ("_" + std::to_string(level)))));
    }
    const auto facts = column(top, {.gap = 2});
    const auto reading = row(facts, {.gap = 2});
    label(reading, "In the bowl", {.align = kLeft});
    panel._txtPercent = word(reading, "00", {.look = Theme::kHeading});
    word(reading, "%");
    panel._gaugeTran = gauge(facts, Theme::kCoral)->object();
}

void logRow(Node view, FoodCtrl& food) {
    auto& item = view.add<FoodLogItemCpn>();
    const auto feeder = face(view, 58);
    item._foodTypeFrames = feeder.frames;
    item._imgIcon = feeder;
    const auto words = column(view, {.gap = 0});
    item._txtName = label(words, "", {.align = kLeft});
    item._txtTime = label(words, "", {.look = Theme::kSmall, .align = kLeft});
    button(view, "Visit", send(food, FOOD_LOG_ON_VISIT), {Tone::Mint, Bulk::Small});
}

} // namespace

void buildFood(const HomeStage& stage) {
    FoodCtrl& food = stage.food;
    food._sceneLogic = stage.home;
    food._rootTran = stage.world.root;
    food._domeTran = stage.world.dome;
    food._toastCpn = stage.toast;
    gloss(stage.toast, FoodCtrl::kRefusal, "The bowl is full!");

    const auto window =
        popup(stage.ui, "FoodWindow",
              {.title = "Food", .height = Theme::kTallPanel, .close = send(food, MENU_ON_HOME).orBackKey()});
    stage.lockInTutorial(window.closeButton);
    auto& panel = window.add<FoodLogPanelCpn>();
    food._pnlFood = panel;
    panel._popupCpn = window;
    bowl(window, panel);

    label(window, "Friends who fed your dome", {.look = Theme::kCaption});
    const auto log = group(window, "Log");
    panel._scrFoodLog = list(log, "Feeders", 80, [&food](Node view) { logRow(view, food); });
    // The note fills the same group as the list, so it takes the place of the rows while the log
    // is empty.
    const auto nobody = column(log, {.gap = 0}).fill();
    likeness(nobody, kLopple, 110);
    label(nobody, "Nobody yet. Friends can feed each other!", {.look = Theme::kNote});
    panel._emptyNote = nobody;

    const auto refill =
        button(window, "Refill", send(food, FOOD_LOG_ON_CHARGE), {.bulk = Bulk::Large, .icon = "food"});
    panel._btnCharge = refill;
    // The arrow sits on the refill button, which is not locked in the tutorial as the close button
    // is. It starts hidden.
    food._tutorialArrow = bob(icon(refill, "arrow_down", 76).on(kTop, {0, -34})).hidden();
}

} // namespace Scenes
