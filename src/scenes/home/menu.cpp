/*
 * Builds the menu popup from two tables of tiles, and the round button on the dome that opens it.
 * Presses go to Home as messages. Along the way each control is registered with the tutorial,
 * either as a stop of the arrow or as a button that stays locked, and the order of these calls
 * decides the places in the locked list.
 */
#include "home/tutorial/tutorial_ctrl.h"
#include "scenes/home/home_screens.h"

namespace Scenes {

namespace {

struct Entry {
    const char* caption;
    const char* icon;
    MsgType message;
    // The entries of kMore leave this out and share the default tint.
    Color tint = Theme::kPaleBiscuit;
};

constexpr Entry kMain[] = {{"Goods", "goods", MENU_ON_GOODS, Theme::kPaleMint},
                           {"Lottery", "lottery", MENU_ON_GACHA, Theme::kPaleButter},
                           {"Book", "book", MENU_ON_BOOK, Theme::kPaleRose},
                           {"Camera", "camera", MENU_ON_CAMERA, Theme::kPaleSky},
                           {"Food", "food", MENU_ON_FOOD, Theme::kPalePeach},
                           {"Friends", "friends", MENU_ON_FRIEND, Theme::kPaleLilac}};
constexpr Entry kMore[] = {{"Domes", "dome", MENU_ON_DOME},
                           {"News", "news", MENU_ON_INFO},
                           {"How to", "help", MENU_ON_WEB_VIEW},
                           {"Options", "options", MENU_ON_OPTION}};

void tiles(const HomeStage& stage, Node parent, std::span<const Entry> entries, TextLook look) {
    for (const Entry& entry : entries) {
        const auto made =
            tile(parent, send(stage.home, entry.message),
                 {.icon = entry.icon, .caption = entry.caption, .tint = entry.tint, .look = look});
        // The arrow leads to Goods, so that tile must stay off the locked list. The others are
        // locked in table order.
        if (entry.message == MENU_ON_GOODS)
            stage.setTutorialStop(TutorialStop::Goods, made);
        else
            stage.lockInTutorial(made);
    }
}

} // namespace

void buildMenu(const HomeStage& stage) {
    const auto menu =
        popup(stage.ui, "MenuWindow",
              {.title = "Menu", .height = 552, .close = send(stage.home, MENU_ON_HOME).orBackKey()});
    stage.home._popMenu = menu;
    stage.lockInTutorial(menu.closeButton);
    peek(menu, kPomi, kTopLeft);
    peek(menu, kLopple, kTopRight);
    tiles(stage, grid(menu, 3), kMain, Theme::kLabel);
    tiles(stage, grid(menu, 4, 12).height(114), kMore, Theme::kCaption);

    const auto opener = roundButton(stage.hud, "menu", send(stage.home, HOME_ON_MENU).sounding("open"),
                                    {Tone::Coral, Bulk::Huge, "Menu"})
                            .at(kBottom, {0, Theme::kMargin + 4});
    stage.home._btnMenu = opener;
    stage.hideUnderPopups(opener);
    stage.setTutorialStop(TutorialStop::Menu, opener);
    // The opener is a stop and is locked as well, at the fixed place where the tutorial looks for
    // it. This comes last because lockInTutorialAt throws if too few are locked already; the close
    // button, five main tiles and four small ones make ten from this menu.
    stage.lockInTutorialAt(TutorialCtrl::BUTTON_MENU_INDEX, opener); // Whatever was locked before it.
}

} // namespace Scenes
