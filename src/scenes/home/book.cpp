/*
 * Builds the creature book of the home scene: one controller, and the screens that report to it.
 * The controller is made and linked first, because the buttons of the list, the profile and the
 * photo popups are bound to it as they are made. This part makes the list itself and hands the
 * other two to their own builders.
 */
#include "scenes/home/book.h"

#include "scenes/home/home_screens.h"
#include "scenes/kit/collection.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Cpnt::CharaIconsItemCpn;

namespace {

// Called for a slot of the collection. It stores what it makes at index `no` of the item's arrays,
// so one index means the same slot in them all.
void markSlot(CharaIconsItemCpn& item, int no, const ButtonWidget& slot) {
    // The number goes on the slot's parent, not on the button, unlike the three marks below.
    item._txtNumbers[no] =
        word(*slot.object().parent(), "", {.look = {13, Theme::kInk}}).at(kTopLeft, {11, 8});
    item._imgVisiting[no] = bob(icon(slot, "dome", 32).at(kBottomLeft, {4, 38}), {0, 2}, 1.8F);
    item._imgFavorites[no] = pulse(icon(slot, "heart", 40).on(kTopRight, {10, 10}));
    // The heart may be there too.
    item._imgNewIcon[no] = mark(slot, "new").on(kTop, {4, 2});
}

void creatureList(const HomeStage& stage, CharaBookCtrl& book) {
    const auto window = popup(stage.ui, "CharaBook",
                              {.title = "Book",
                               .tone = Tone::Mint,
                               .height = Theme::kTallPanel,
                               .close = send(book, CHARA_BOOK_ON_HOME).orBackKey()});
    const auto creatures = collection<CharaIconsItemCpn>(window, "Creatures", book, markSlot);
    book._popCharaBook = window;
    book._scrCharaBook = creatures;
    book._pnlPaging = creatures.paging;
}

} // namespace

void buildBook(const HomeStage& stage) {
    // An object of its own, for its web view.
    auto& book = stage.logic.createChild("CharaBook").add<CharaBookCtrl>();
    stage.home._charaBookCtrl = book;
    book._sceneLogic = stage.home;
    book._touchCpn = stage.world.touch;
    book._chargeHeaderTran = stage.home._pnlHeader;

    creatureList(stage, book);
    buildProfile(stage, book);
    buildPhotoDetail(stage, book);
}

} // namespace Scenes
