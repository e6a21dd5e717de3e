/*
 * Builds the shop where jewels are traded for candy, and the popup that tells a player there is
 * too little candy. buildCandyShop adds one controller to the stage's logic, gives it the home
 * scene and the waiting cover, and lets shelf, purchase and videoReward make the windows and store
 * them in its fields. No trade is carried out here: presses are sent to the controller as
 * messages, and names, prices and amounts start empty or as placeholders that are written over
 * later.
 */
#include "screens/shops/candy_shop.h"

#include "scenes/home/home_screens.h"
#include "screens/shops/shop_rows.h"

namespace Scenes {

using Kavo::Pomu::App::Common::Cpnt::UiListPanelCpn;
using Kavo::Pomu::App::Home::Cpnt::ChargeCandyListItemCpn;
using CandyShop = Kavo::Pomu::App::Home::Ctrl::ChargeCandyAndJuwelCtrl;

namespace {

/// "+ 20 bonus", which is left out while it is 0.
Handle<Ui::Text> bonus(Node parent, Vec2 align) {
    const LabelOptions style{.look = Theme::kCaption, .color = Theme::kBerry};
    const auto line = row(parent, {.gap = 3, .align = align}).named("Bonus").height(22);
    word(line, "+", style);
    const Handle<Ui::Text> number = word(line, "0", style);
    word(line, "bonus", style);
    // The check is attached to the parent, which it does not switch off, so the line can come back
    // after being hidden. It compares text: "0" hides the line and "20" shows "+ 20 bonus", but an
    // empty number would leave "+ bonus" standing.
    animate(parent, [line = Handle(line.object()), number](SceneObject&, float) {
        line->setActive(number->text() != "0");
    });
    return number;
}

// The list in shelf calls this to furnish a row. The item component is added first, because the
// widgets made after it are stored in its fields.
void packRow(Node view, CandyShop& shop) {
    auto& item = view.add<ChargeCandyListItemCpn>();
    icon(view, "candies", 62);
    const auto contents = column(view, {.gap = -2});
    item._txtCandyNum = label(contents, "", {.look = Theme::kHeading, .align = kLeft});
    item._txtCandyBonusNum = bonus(contents, kLeft);
    // Only the button's text is kept, so that a price can replace "0000" without touching the
    // jewel icon or the press.
    item._txtPriceNum =
        button(view, "0000", send(shop, CHARGE_CANDY_ON_CLICK), {Tone::Mint, Bulk::Small, "jewel"})
            .named("Pack")
            .text;
    item._imgSale = pulse(mark(view, "sale", kTopLeft));
}

void shelf(const HomeStage& stage, CandyShop& shop) {
    const auto window = popup(stage.ui, "CandyShop",
                              {.title = "Candy shop",
                               .tone = Tone::Mint,
                               .height = Theme::kTallPanel,
                               .close = send(shop, CHARGE_CANDY_ON_CLOSE).orBackKey()});
    shop._pnlChargeCandy = window.add<UiListPanelCpn>();
    // The row builder holds the controller by reference, so the controller must live as long as
    // the list can still make rows.
    shop._pnlChargeCandy->_scroller = list(window, "Packs", 86, [&shop](Node view) { packRow(view, shop); });
    shop._btnRewardMovie = button(window, "Watch for free candy", send(shop, CHARGE_CANDY_ON_AD),
                                  {Tone::Butter, Bulk::Medium, "video"})
                               .named("CandyVideo");
}

// Makes the three popups of a purchase: the question, the thanks, and the refusal for too few
// jewels. Which of them appears is left to the controller, which gets a field for each.
void purchase(const HomeStage& stage, CandyShop& shop) {
    const auto confirm = question(stage.ui, "BuyCandy",
                                  {.title = "Buy candy",
                                   .tone = Tone::Mint,
                                   .icon = "candies",
                                   .message = "Trade your jewels for this pack?",
                                   .choices = noOrYes("Cancel", "Buy")});
    shop._popCandyAlert = confirm;
    // The parts go onto the plate in reading order: jewels paid, arrow, candy received.
    const auto trade = plate(confirm);
    shop._txtCandyAlertPrice = amount(trade, "jewel");
    icon(trade, "arrow_right", 36);
    shop._txtCandyAlertNum = amount(trade, "candy");
    shop._txtCandyAlertBonusNum = bonus(confirm, kCenter);

    const auto thanks = question(
        stage.ui, "CandyBought",
        {.title = "Thank you!", .tone = Tone::Mint, .message = "The candy is yours.", .choices = okay()});
    shop._popCandyCheck = thanks;
    prize(thanks, "candies", "candy");
    shop._txtCandyCheckNum = amount(thanks, "candy", "0", Theme::kBanner);
    shop._txtCandyCheckBonusNum = bonus(thanks, kCenter);

    // This one offers no way to a shop, only an okay, since jewels come through the present box.
    shop._popNotEnoughJewels =
        question(stage.ui, "TooFewJewels",
                 {.title = "Not enough jewels",
                  .tone = Tone::Sky,
                  .icon = "jewel",
                  .message = "Jewels come as presents.\nLook in your present box every day!",
                  .choices = okay()});
}

void videoReward(const HomeStage& stage, CandyShop& shop) {
    const auto window = question(
        stage.ui, "VideoCandy",
        {.title = "Free candy!", .tone = Tone::Butter, .message = "Thanks for watching.", .choices = okay()});
    shop._popGetCandy = window;
    prize(window, "candies", "candy");
    shop._txtGetCandy = amount(window, "candy", "0", Theme::kBanner);
}

} // namespace

// The caller names the popup and keeps the returned widget, as the dome shop does with
// "DomeTooDear". The "Candy shop" choice is only an answer at this point; whoever stores the popup
// has to act on it.
Widget<UiPopupCpn> tooLittleCandy(const HomeStage& stage, std::string name) {
    return question(stage.ui, std::move(name),
                    {.title = "Not enough candy",
                     .icon = "candies",
                     .message = "Visitors leave candy, and the candy shop has more.",
                     .choices = noOrYes("Later", "Candy shop")});
}

// The controller has to exist before the windows, since their buttons send to it and their widgets
// are stored in it.
void buildCandyShop(const HomeStage& stage) {
    auto& shop = stage.logic.add<CandyShop>();
    stage.home._chargeCandyAndJuwelCtrl = shop;
    shop._sceneLogic = stage.home;
    shop._uiWaitingCpn = stage.waitingCover;
    shelf(stage, shop);
    purchase(stage, shop);
    videoReward(stage, shop);
}

} // namespace Scenes
