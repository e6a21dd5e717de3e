/*
 * Builds the popup of presents: a button that receives all of them, a list of rows, and a note for
 * when the list is empty. PresentBoxListCtrl runs it and holds the list panel, while each row
 * carries a component of its own with handles to its icons and texts. Results are told on the
 * toast that the stage shares.
 */
#include "scenes/home/home_screens.h"
#include "screens/presents/present_box_list_ctrl.h"
#include "screens/presents/present_box_list_item_cpn.h"

namespace Scenes {

using namespace Kavo::Pomu::App::Common::Cpnt;
using Kavo::Pomu::App::Common::Ctrl::PresentBoxListCtrl;

namespace {

// Fills one row's view. The texts start empty, since the row is made before it is known which
// present it shows.
void presentRow(Node view, PresentBoxListCtrl& box) {
    auto& item = view.add<PresentBoxListItemCpn>();
    const auto contents = group(view, "Contents").size(66);
    skin(contents, "plate", Theme::kPaleButter, 0.8F);
    // Both icons are made in the same plate, and the row's component holds each, so one row can
    // serve candy and jewels alike.
    item._imgCandy = icon(contents, "candies", 56);
    item._imgJewel = icon(contents, "jewel", 56);
    const auto words = column(view, {.gap = -3});
    item._txtTitle = label(words, "", {.look = Theme::kCaption, .align = kLeft});
    item._txtJewl = label(words, "", {.look = Theme::kHeading, .align = kLeft, .color = Theme::kBerry});
    item._txtDate = label(words, "", {.look = Theme::kSmall, .align = kLeft});
    button(view, "Receive", send(box, PRESENT_ON_GET).sounding("candy"), {Tone::Mint, Bulk::Small});
}

} // namespace

void buildPresents(const HomeStage& stage) {
    auto& box = stage.logic.add<PresentBoxListCtrl>();
    stage.home._presentBoxListCtrl = box;
    box._sceneLogic = stage.home;

    const auto window = popup(stage.ui, "PresentWindow",
                              {.title = "Presents",
                               .tone = Tone::Butter,
                               .height = 560,
                               .close = send(box, PRESENT_ON_CLOSE).orBackKey()});
    peek(window, kPomi, kTopRight);
    const auto all = plate(window, Theme::kPalePeach).height(68);
    sway(icon(all, "gift", 50));
    label(all, "Just for you!", {.align = kLeft});
    box._btnGetAll =
        button(all, "Receive all", send(box, PRESENT_ON_GET_ALL).sounding("candy"), {.bulk = Bulk::Small});

    // The list keeps this function to build its rows. It refers to the controller itself, which
    // lives on `logic`, and not to a local of this function.
    const auto rows = list(window, "PresentRows", 98, [&box](Node view) { presentRow(view, box); });
    auto& panel = window.add<UiListPanelCpn>();
    // The panel needs its scroller before the controller can work with the list through it.
    panel._scroller = rows;
    box._pnlPresent = panel;
    box._pnlNothingPresent = emptyNote(rows, kLopple, "All unwrapped!", "A new present comes every day.");

    box._pnlToast = stage.toast;
    // The controller names its messages by constants; these lines give the toast the words for
    // them.
    gloss(stage.toast, PresentBoxListCtrl::RECEIVE_MESSAGE, "Received!");
    gloss(stage.toast, PresentBoxListCtrl::NOTICE_MESSAGE, "You can't hold that many!");
}

} // namespace Scenes
