/*
 * Builds the dome shop: the list of domes, the questions before buying and before moving in, the
 * popup for too little candy, and a toast for success. buildDomeShop creates the controller, and
 * the helpers fill its fields or return a widget for it. A tap on a card goes to that card's item
 * component, while closing the window goes straight to the controller. Callbacks given to animate
 * keep the cards in step with their dome data and the questions in step with their answers.
 */
#include "screens/shops/dome_shop.h"

#include "data/pomu_data.h"
#include "scenes/home/home_screens.h"
#include "screens/shops/shop_rows.h"

namespace Scenes {

using Kavo::Pomu::App::PomuData;
using Kavo::Pomu::App::Common::Cpnt::UiListPanelCpn;
using Kavo::Pomu::App::Home::Cpnt::DomeIconsItemCpn;
using Kavo::Pomu::App::Home::Ctrl::DomeShopCtrl;

namespace {

/// A dome's picture, words and price; the whole card is its button.
void domeRow(Node view, DomeShopCtrl& shop) {
    auto& item = view.add<DomeIconsItemCpn>();
    // The card's press calls the item and not the shop, so the item needs its own way to the
    // controller.
    item._sceneLogic = shop;
    const Handle<Ui::Button> card = pressable(view.content(), call({&item, &DomeIconsItemCpn::OnIconClick}));
    item._imgIcon = portrait(view, 136);

    const auto words = column(view, {.gap = 2, .align = kLeft});
    item._txtName = label(words, "", {.look = Theme::kHeading, .align = kLeft});
    const Handle<Ui::Text> about =
        label(words, "", {.look = Theme::kNote, .align = kLeft, .lines = 3}).height(62);

    // Makes one line of the card for each state a dome can be in: for sale, lived in, or owned but
    // empty. The first two are stored in the item; the third is switched by the callback at the
    // end.
    const auto status = [&](std::string name) {
        return row(words, {.gap = 4, .align = kLeft}).named(name).height(40);
    };
    const auto price = status("Price");
    item._grpPrice = price;
    item._txtPrice = amount(price, "candy");
    const auto here = status("Here");
    item._grpSelected = here;
    icon(here, "home", 36);
    word(here, "You live here", {.look = Theme::kCaption, .color = Theme::kBerry});
    const auto owned = status("Owned");
    icon(owned, "check", 36);
    word(owned, "Yours: tap to move in", {.look = Theme::kCaption});

    // The data is read afresh on each call instead of being captured, so name, description and
    // state follow when the row gets another dome. A dome that is owned but not selected shows
    // "Yours: tap to move in"; one that is selected, or not owned, hides it. The item is held by
    // reference and must outlive the callback.
    animate(view, [&item, card, about, owned = Handle(owned.object())](SceneObject&, float) {
        const auto& dome = item.itemDat();
        card->object().setName(dome.name);
        about->setText(PomuData::GetDomeParam(dome.domeId).description);
        owned->setActive(dome.isPossession && !dome.isSelected);
    });
}

void shelf(const HomeStage& stage, DomeShopCtrl& shop) {
    const auto window = popup(stage.ui, "DomeShop",
                              {.title = "Domes",
                               .tone = Tone::Sky,
                               .height = Theme::kTallPanel,
                               .close = send(shop, DOME_SHOP_ON_CLOSE).orBackKey()});
    shop._pnlDomeShop = window.add<UiListPanelCpn>();
    shop._pnlDomeShop->_scroller = list(window, "DomeList", 178, [&shop](Node view) { domeRow(view, shop); });
}

/// For a question that stays up while its yes is carried out.
void fadeChoicesOnYes(const Widget<UiPopupCpn>& window) {
    // Looks the buttons up by the object name "Choices", so the window must already have been made
    // with its choices. One group over them lets both be dimmed and blocked together.
    const Handle<Ui::Group> buttons = Handle(window.object().findDeep("Choices"))->add<Ui::Group>();
    animate(window, [buttons, asked = Handle(*window)](SceneObject&, float) {
        // While the answer is yes, the buttons take no second press and fade to a quarter. With
        // any other status they return to full strength, so the same popup can be asked again.
        buttons->interactable = asked->status != UiPopupCpn::BTN_YES;
        buttons->alpha = buttons->interactable ? 1 : 0.25F;
    });
}

// Both questions are faded because they stay up during the work. The popup for too little candy
// has no such work to wait for and is left as it is.
void questions(const HomeStage& stage, DomeShopCtrl& shop) {
    constexpr float kPicture = 200;
    const auto buy = question(stage.ui, "BuyDome",
                              {.title = "New dome",
                               .tone = Tone::Sky,
                               .message = "Buy this dome?",
                               .choices = noOrYes("Cancel", "Buy")});
    shop._popDomeBuy = buy;
    fadeChoicesOnYes(buy);
    shop._sprDomeBuy = sway(portrait(buy, kPicture), 2, 3);
    shop._txtDomeBuyName = label(buy, "", {.look = Theme::kHeading});
    shop._txtDomeBuyPrice = amount(plate(buy), "candy");

    const auto move = question(stage.ui, "SetDome",
                               {.title = "Moving day",
                                .tone = Tone::Sky,
                                .message = "Move into this dome?\nGoods that do not fit are put away.",
                                .choices = noOrYes("Not now", "Move in")});
    shop._popDomeSetting = move;
    fadeChoicesOnYes(move);
    shop._sprDomeSetting = sway(portrait(move, kPicture), 2, 3);
    shop._txtDomeSettingName = label(move, "", {.look = Theme::kHeading});

    shop._popNotEnoughCandy = tooLittleCandy(stage, "DomeTooDear");
}

/// A toast with confetti, low enough to clear the questions.
auto cheer(const HomeStage& stage) {
    const auto done = toast(stage.ui, "DomeToast");
    confetti(done.object()).behind();
    soundWhenShown(done, "fanfare");
    // Only the content is moved. The confetti belongs to the toast's own object and keeps its
    // place.
    Widget(Node(done.content()), *done).at(kCenter, {0, -340});
    icon(done, "check", 52).on(kLeft);
    // One toast serves both outcomes: the first pair is for a purchase, the second for moving in.
    gloss(done, "購入しました", "Bought!");
    gloss(done, "設置しました", "Moved in!");
    return done;
}

} // namespace

void buildDomeShop(const HomeStage& stage) {
    auto& shop = stage.logic.add<DomeShopCtrl>();
    stage.home._domeShopCtrl = shop;
    shop._sceneLogic = stage.home;
    shelf(stage, shop);
    questions(stage, shop);

    shop._toastCpn = cheer(stage);
}

} // namespace Scenes
