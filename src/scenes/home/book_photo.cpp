/*
 * Builds the two popups that show a saved picture, one for photos and one for clips, and the
 * question asked before deleting. `detail` gives both the same frame and row of actions, and
 * `mounted` the same white mount. They differ in fitting: a photo's shape follows its texture,
 * while the clip's popup is placed around a square whose position is fixed elsewhere.
 */
#include "scenes/home/book.h"
#include "screens/book/gif_view.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Cpnt::GifView;

namespace {

constexpr float kMount = 10;

/// A popup whose children go above the row of what can be done with the photo.
Widget<UiPopupCpn> detail(const HomeStage& stage, CharaBookCtrl& book, const std::string& title,
                          float height) {
    // The title also makes the object's name, so "Photo" gives "PhotoDetail".
    const auto window = popup(stage.ui, title + "Detail",
                              {.title = title,
                               .tone = Tone::Sky,
                               .height = height,
                               .close = send(book, PHOTO_DETAIL_ON_CLOSE).orBackKey()});
    // Made before the row of actions, so that it comes above them in the popup.
    const Node room = group(window, "Room");
    const auto actions = row(window, {.gap = 16, .align = kTop}).named("Actions").height(76);
    const auto action = [&](const char* caption, const char* icon, MsgType message, Tone tone) {
        return roundButton(actions, icon, send(book, message), {.tone = tone, .caption = caption});
    };
    action("Save", "save", PHOTO_DETAIL_ON_SAVE, Tone::Mint);
    action("Share", "share", PHOTO_DETAIL_ON_SHARE, Tone::Butter);
    // Both popups add their button to this list, the photo's before the clip's, because `still` is
    // called before `clip`.
    book._btnsVeskTimeline.push_back(action("Timeline", "timeline", PHOTO_DETAIL_ON_TIMELINE, Tone::Lilac));
    action("Post", "post", PHOTO_DETAIL_ON_TWITTER, Tone::Sky);
    action("Delete", "trash", PHOTO_DETAIL_ON_DELETE, Tone::Cream);
    // The object is the whole popup but the content is `room`, so later children land above the
    // actions while moves and sizes apply to the popup.
    return {{window.object(), room.object()}, *window};
}

/// A picture on a white mount. Until it has a texture, a faint symbol shows.
Widget<Ui::RawImage> mounted(Node parent) {
    const Node print = group(parent, "Print");
    // Negative insets push the mount out past the picture: by 10 on three sides and by 16 on the
    // last.
    skin(print, "book/snapshot").fill({-kMount, -kMount, -kMount, -kMount - 6});
    icon(print, "photo", 96)->color.a = 0.25F;
    return {print, *photo(print)};
}

void still(const HomeStage& stage, CharaBookCtrl& book) {
    const auto window = detail(stage, book, "Photo", Theme::kTallPanel);
    const auto print = mounted(group(window, "Inside").fill(Ui::Insets::all(kMount)));
    book._popSavePhoto = window;
    book._popSavePhotoImage = print;
    print.add<Ui::AspectFitter>();
    // The texture arrives after the popup is built and may change, so the ratio is worked out anew
    // as this runs. A 640 by 480 photo gives 1.33; without the casts, whole-number division would
    // give 1. No texture counts as a square.
    animate(print, [image = Handle(*print)](SceneObject& object, float) {
        const auto& texture = image->texture;
        object.require<Ui::AspectFitter>().ratio =
            texture ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) : 1;
    });
}

/// The web view has its own place on the screen, so the popup is fitted around that.
void clip(const HomeStage& stage, CharaBookCtrl& book) {
    constexpr float kAbove = 62, kBelow = 170;
    // Turns the web view's units into those of the canvas: if the canvas is 1.5 times as high as
    // `kScreenHeight`, lengths grow by 1.5.
    const float scale = Ui::Canvas::screenArea().height / GifView::kScreenHeight;
    const float side = GifView::kSide * scale;

    const auto window = detail(stage, book, "Clip", kAbove + side + kBelow);
    // The print goes on the panel itself, not in `room`, so that its offset of `kAbove` counts
    // from the panel's top edge.
    SceneObject& panel = *window.content().parent();
    // There is more room below the square than above it, so its middle lies (170 - 62) / 2 = 54
    // above the panel's middle. Lowering the panel by 54 brings the square back to the web view's
    // height.
    Ui::Box::of(panel).setAnchoredPosition({0, GifView::kRise * scale + (kAbove - kBelow) / 2});
    book._popSaveGif = window;
    book._popSaveGifImage = mounted(panel).size(side).at(kTop, {0, kAbove});
}

} // namespace

void buildPhotoDetail(const HomeStage& stage, CharaBookCtrl& book) {
    still(stage, book);
    clip(stage, book);
    // One question serves both popups, and so do the toast and the waiting cover, which belong to
    // the stage.
    book._popAlert =
        question(stage.ui, "DeletePhoto", {.icon = "trash", .choices = noOrYes("Keep", "Delete")});
    book._pnlToast = stage.toast;
    book._uiWaitingCpn = stage.waitingCover;
}

} // namespace Scenes
