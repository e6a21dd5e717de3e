/*
 * Builds the tree that outlives the scenes: the Main component, a camera, the opening movie, and
 * two canvases, one for the covers and one for the popups above them. Main is added first because
 * the builders write the objects they make into its fields. They keep no state of their own, so
 * whatever has to change later, such as the tip or the progress number, is reached through those
 * fields.
 */
#include "device/video/video_player.h"
#include "device/web/web_view.h"
#include "scenes/catalog.h"
#include "scenes/kit/kit.h"
#include "shell/main.h"

namespace Scenes {

using Kavo::Pomu::App::Main;

namespace {

/// Over every scene, the movie and the web pages.
constexpr int kCoverOrder = Device::WebView::kSortOrder + 100;
// Above the covers, so that an alert raised during loading can still be read and answered.
constexpr int kPopupOrder = kCoverOrder + 100;

/// Up from the first frame, so it is the splash screen too.
void loadingCover(Node parent, Main& main) {
    const auto cover = fader(parent);
    cover.object().setActive(true);
    main._fadeCtrl = cover;

    bob(picture(cover, "logo").size(338, 150).at(kCenter, {0, 150}));

    const auto tip = panel(cover, Theme::kQuestionWidth).named("Tip").at(kCenter, {0, -40});
    main._pnlTipsTran = tip;
    ribbon(tip, "Tip", Tone::Mint).on(kTop);
    spacer(tip).height(4);
    main._txtTips = paragraph(tip, "");

    const auto progress = row(cover, {.gap = 6}).named("Progress").at(kCenter, {0, -180});
    spin(picture(progress, "spinner").size(40));
    // The number is a word apart from the percent sign, so progress can be set as bare digits,
    // such as 45.
    main._txtLoadProg = word(progress, "0", {.look = Theme::kHeading});
    word(progress, "%", {.look = Theme::kHeading});
}

void alertPopup(Node parent, Main& main) {
    const auto alert = popup(parent, "Alert");
    main._alertPopup = alert;
    peek(alert, kPomi, kTopLeft);
    icon(alert, "info", 64);
    main._noNetworkCaption = label(alert, "No network connection", {.look = Theme::kHeading}).hidden();
    message(alert);
    // Kept by position: 0 is guest or sign in, 1 a plain no or yes, 2 new guest or carry on, 3 a
    // single okay. Reordering them changes which row an index picks.
    main._alertPopupBtns = {
        choices(alert, noOrYes("Guest", "Sign in")),
        choices(alert, noOrYes()),
        choices(alert, noOrYes("New guest", "Carry on")),
        choices(alert, okay()),
    };
}

void errorPopup(Node parent, Main& main) {
    const auto error = popup(parent, "Error",
                             {.title = "Can't connect", .tone = Tone::Lilac, .width = Theme::kQuestionWidth});
    main._popup = error;
    icon(error, "warning", 84);
    // The ribbon keeps its words. An error's own title is a code, shown unless it only repeats the message.
    error->_txtTitle = paragraph(error, "", {.look = Theme::kSmall});
    // Both texts can change after the popup is built, so each run compares them again. The lambda
    // outlives this function and therefore keeps handles, not the local node.
    animate(error, [title = error->_txtTitle, text = Handle(*message(error))](SceneObject&, float) {
        title->object().setActive(!title->text().empty() && title->text() != text->text());
    });
    choices(error, noOrYes("Cancel", "Try again"));
}

} // namespace

void buildMain(SceneObject& root) {
    // Everything hangs from this object, which the loader makes outlive the scenes.
    SceneObject& shell = root.createChild("Main");
    auto& main = shell.add<Main>();
    uiCamera(shell, "MainCamera", -100).clearColor = Theme::kCream;

    auto& movie = shell.createChild("Movie").add<Device::VideoPlayer>();
    movie.movie = "movies/opening";
    movie.sortOrder = Main::kMovieOrder;
    main._videoPlayer = movie;

    const auto covers = canvas(shell, "Covers", {}, kCoverOrder);
    main._lightLoading = lightLoadingCover(covers);
    loadingCover(covers, main);

    const auto popups = canvas(shell, "Popups", {}, kPopupOrder);
    alertPopup(popups, main);
    errorPopup(popups, main);
}

} // namespace Scenes
