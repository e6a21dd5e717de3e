/*
 * Builds the screens for choosing goods and placing them in the dome. The catalogue leads to the
 * details of one item, then to a layer of rings over the dome, and from there to a question about
 * placing or swapping; a toast reports the result. All of them store their widgets in one
 * controller, which also gets the dome, the camera and the touch component. Along the way the
 * builders register the buttons at which the tutorial stops and those it locks.
 */
#include "home/goods/goods_select_ctrl.h"
#include "scenes/goods_parts.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/collection.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Cpnt::GoodsIconsItemCpn;
using Kavo::Pomu::App::Home::Ctrl::GoodsSelectCtrl;

namespace {

// The number of rings over the dome. It must be at least 1, since the tutorial arrow is hung on
// the last ring.
constexpr int kPositions = 8;

// The bobbing is applied to the icon inside, so the outer group can be placed and switched on or
// off without disturbing the movement.
Widget<Ui::Box> tutorialArrow(Node parent) {
    const auto arrow = group(parent, "TutorialArrow").size(72).hidden();
    bob(icon(arrow, "arrow_down", 72), {0, 8}, 0.8F);
    return arrow;
}

// The collection calls this for a slot of a page, with the slot's number. The number is also the
// index into the page's fields for level, placed and new marks, so those need room for every slot.
void decorate(GoodsIconsItemCpn& page, int no, const ButtonWidget& slot) {
    // These belong to the page as a whole, so they are set once, with the first slot. That also
    // puts the page's tutorial arrow on the first slot.
    if (no == 0) {
        page._imgPlain = sprite("tile");
        page._imgGreat = sprite("tile_deluxe");
        page._tutorialArrow = tutorialArrow(slot);
    }
    const auto star = picture(slot, "marks/level").at(kTopLeft, {-2, -2});
    page._imageLVs[no] = star;
    page._txtLVs[no] = label(star, "", {.look = Theme::kCaption}).fill();
    page._imgSelecteds[no] = picture(slot, "marks/placed").at(kRight, {2, -8});
    page._imageNew[no] = pulse(mark(slot, "new"));
}

void catalogue(const HomeStage& stage, GoodsSelectCtrl& goods) {
    const auto window = popup(stage.ui, "GoodsList",
                              {.title = "Goods",
                               .tone = Tone::Sky,
                               .height = Theme::kTallPanel,
                               .close = send(goods, GOODS_SELECT_ON_HOME).orBackKey()});
    goods._popGoodsSelect = window;
    label(window, "Pick a toy for your dome. Win more in the lottery!", {.look = Theme::kNote});
    const auto list = collection<GoodsIconsItemCpn>(window, "GoodsPages", goods, decorate);
    goods._scrGoods = list;
    goods._pnlPaging = list.paging;
    stage.lockInTutorial(window.closeButton);
    // Turning the page would lead away from the slot under the tutorial arrow, so the arrow to the
    // next page is locked along with the close button.
    stage.lockInTutorial(list.paging->_imgArrowRight->object().require<Ui::Button>());
}

// Turns a button's usable state into its visibility: when it stops being interactable, its whole
// object is switched off. The same control is returned, so the call can be wrapped around a button
// while it is being made.
ButtonWidget onlyWhileUsable(const ButtonWidget& control) {
    control->onInteractableChanged.connect(
        *control, [&object = control.object()](bool isUsable) { object.setActive(isUsable); });
    return control;
}

void details(const HomeStage& stage, GoodsSelectCtrl& goods) {
    const auto window = popup(
        stage.ui, "GoodsDetail",
        {.title = "", .tone = Tone::Sky, .close = send(goods, GOODS_SELECT_ON_SETTING_CLOSE).orBackKey()});
    goods._popGoodsSelectDetail = window;
    // The window's title doubles as the name of the goods, which is why it is created empty.
    goods._txtGoodsName = window->_txtTitle;

    const auto item = showcase(window, 200);
    goods._imgGoodsIcon = item;
    goods._imgItemBackground = item.ground;
    // Both grounds are handed over here, so the controller can switch between plain and deluxe
    // without loading anything by name.
    goods._imgItemBackgroundSprite = sprite("card");
    goods._imgGreatItemBackgroundSprite = sprite("card_deluxe");
    goods._imgGreatIcon = sway(icon(item, "crown", 64).on(kTopRight, {8, 12}));
    goods._textGreat =
        word(item, "Deluxe", {.look = Theme::kOverlay, .color = Theme::kButter}).on(kBottom, {0, 6});

    goods._txtGoodsDesc = paragraph(window, "");
    const auto level = levelPlate(window);
    goods._txtGoodsLvl = level;
    goods._imgGoodsLvlBar = level.bar;

    // Both buttons send this one message. Which of them can be seen depends on the interactable
    // state set through their two fields, and the row keeps its height of 66 either way.
    const Press go = send(goods, GOODS_SELECT_ON_SETTING_OPEN);
    const auto actions = row(window).height(66);
    goods._btnGoodsPutAway =
        onlyWhileUsable(button(actions, "Put away", go, {.tone = Tone::Butter}).width(240));
    const auto place = onlyWhileUsable(button(actions, "Place", go, {.icon = "dome"}).width(240));
    goods._btnGoodsSet = place;
    // buildHome calls buildTutorial after this, so the stop is already known by then.
    stage.setTutorialStop(TutorialStop::Place, place);
    stage.lockInTutorial(window.closeButton);
}

// Makes the hidden layer on which a place is chosen: the rings over the dome and a bar at the
// bottom with the way back.
void positions(const HomeStage& stage, GoodsSelectCtrl& goods) {
    const auto layer = group(stage.hud, "GoodsPositions").hidden();
    goods._pnlGoodsDome = layer;
    goods._canvasRoot = layer;
    for (int no = 0; no < kPositions; ++no) {
        // The value passed to popIn grows with the number, from 0 for the first ring to 0.04 * 7 =
        // 0.28 for the last, so the rings do not all appear at once.
        const auto ring = popIn(picture(layer, "ring").size(76), 0.04F * static_cast<float>(no));
        pressable(ring, send(goods, GOODS_SELECT_ON_RING, no)).named("Ring" + std::to_string(no));
        pulse(icon(ring, "plus", 36), 0.12F);
        // Rings are added in order, so the number sent with a press is also the ring's index in
        // this list.
        goods._imgGoodsSetRings.push_back(ring);
    }
    // On the last ring, so that no other is drawn over it.
    const auto arrow = tutorialArrow(goods._imgGoodsSetRings.back()->object());
    goods._tutorialArrows.push_back(arrow.at(kCenter, Kavo::Pomu::App::Home::Cpnt::kTutorialArrowLift));

    const auto bar = popIn(card(layer).height(112).at(kBottom, Vec2(Theme::kGap)));
    wash(bar, Theme::kClear); // No finger reaches the dome or the buttons under it.
    stage.lockInTutorial(backButton(bar, send(goods, GOODS_SELECT_ON_BACK).orBackKey()));
    const auto words = column(bar, {.gap = 0});
    label(words, "Where shall it go?", {.look = Theme::kHeading});
    label(words, "Tap one of the rings.", {.look = Theme::kNote});
    goods._imgChosenIcon = sway(portrait(bar, 90));
}

// Placing on a free spot and swapping with what is there are two popups with the same answers, and
// only the first takes part in the tutorial.
void questions(const HomeStage& stage, GoodsSelectCtrl& goods) {
    const Choices answers{{"No", answer(kNo)}, {"Yes", answer(kYes).sounding("place")}};
    const auto notice =
        question(stage.ui, "GoodsPlace", {.title = "Place it here?", .tone = Tone::Sky, .choices = answers});
    goods._popGoodsNotice = notice;
    goods._imgGoodsNoticeIcon = showcase(notice);
    // The button is found by its caption. If "Yes" or "No" is reworded in the answers above, the
    // lookups here must change too.
    stage.setTutorialStop(TutorialStop::Confirm, notice.object().findDeep("Yes"));
    stage.lockInTutorial(notice.object().findDeep("No")->require<Ui::Button>());

    const auto alert =
        question(stage.ui, "GoodsReplace", {.title = "Swap them?", .tone = Tone::Sky, .choices = answers});
    goods._popGoodsAlert = alert;
    // In both lists index 0 is the item being replaced and index 1 the newly chosen one.
    const auto [old, chosen] = beforeAndAfter(alert, 140);
    goods._imgGoodsAlertIcons = {old, chosen};
    goods._imgGoodsAlertIconsBackground = {old.ground, chosen.ground};

    const auto done = toast(stage.ui, "GoodsToast");
    goods._tostCpn = done;
    Widget(done.content(), *done).on(kBottom, {0, 56}); // Clear of the details, which stay open meanwhile.
    // The keys are the controller's own constants, so they cannot drift apart from the texts it
    // uses.
    gloss(done, GoodsSelectCtrl::kPlaced, "Placed!");
    gloss(done, GoodsSelectCtrl::kPutAway, "Put away!");
}

} // namespace

// The world's dome, camera and touch component are stored before the screens are built, and the
// controller comes first of all because every helper writes to it.
void buildGoods(const HomeStage& stage) {
    auto& goods = stage.logic.add<GoodsSelectCtrl>();
    stage.home._goodsSelectCtrl = goods;
    goods._sceneLogic = stage.home;
    goods._domeTran = stage.world.dome;
    goods._cam = stage.world.camera;
    goods._touchCpn = stage.world.touch;
    catalogue(stage, goods);
    details(stage, goods);
    positions(stage, goods);
    questions(stage, goods);
}

} // namespace Scenes
