/*
 * Builds the profile screen: a desk with a 3D book on it, and below that a card for the creature,
 * which can be paged. The book is not part of the interface: it lives in a small world of its own,
 * drawn by two cameras over the rectangle of `view`. Two links keep both in step, as the cameras'
 * viewport follows that rectangle and the models' scale follows the sheet's fade. The heights at
 * the top are measured from the foot of the screen and shared by the card, the desk and the
 * arrows.
 */
#include "data/const.h"
#include "engine/core/screen.h"
#include "engine/ui/curtain.h"
#include "scenes/home/book.h"

namespace Scenes {

using Engine::Camera, Engine::Vec3;

namespace {

constexpr float kCardHeight = 410;
/// Under the card, for the close button.
constexpr float kFoot = 46;
// 46 + 410 = 456: the desk begins where the card ends, so changing the card's height moves the
// desk, the book's view and the arrows with it.
constexpr float kDeskLevel = kFoot + kCardHeight;
constexpr float kViewHeight = 420;
/// What the cameras see: this high about that point, from this far.
constexpr float kSceneHeight = 5;
constexpr Vec3 kSceneCentre{0, 1.42F, 0};
constexpr float kDistance = 14;

/// It draws over the interface, wherever `view` is.
Camera& bookCamera(SceneObject& base, std::string name, bool orthographic, Handle<Ui::Box> view) {
    auto& camera = base.createChild(std::move(name)).add<Camera>();
    // Starts disabled, under a parent that `bookScene` makes inactive, so the book is not drawn
    // until both are switched on.
    camera.setEnabled(false);
    camera.depth = kPopupDepth + 1;
    camera.layerMask = Kavo::Pomu::App::Const::LAYER_MASK_EX_TOP_CHARA;
    camera.orthographic = orthographic;
    // The orthographic size is half the height seen, here 2.5.
    camera.orthographicSize = kSceneHeight / 2;
    // Chosen so that the perspective camera also sees 5 units at the centre's distance: 2 *
    // atan(2.5 / 14) is about 20.3 degrees. The book then keeps its size when the cameras are
    // switched.
    camera.fieldOfView = glm::degrees(2 * std::atan(kSceneHeight / 2 / kDistance));
    camera.transform().setLocalRotation(Engine::rotationFromEuler({-25, 0, 0}));
    // The rotation must be set first, since `forward` depends on it. Stepping back 14 along that
    // direction keeps the centre in the middle of the picture.
    camera.transform().setLocalPosition(kSceneCentre - kDistance * camera.transform().forward());
    // A viewport is given in fractions of the screen: an area starting at 100 on a screen 400 wide
    // starts at 0.25. It is recomputed as this runs, so it follows `view` when the layout or the
    // screen changes.
    animate(camera.object(), [view](SceneObject& eye, float) {
        const Vec2 screen(Engine::Screen::size().width, Engine::Screen::size().height);
        const Engine::Rect area = view->screenRect();
        eye.require<Camera>().viewport = {area.x / screen.x, area.y / screen.y, area.width / screen.x,
                                          area.height / screen.y};
    });
    return camera;
}

void bookScene(SceneObject& root, CharaBookCtrl& book, Handle<Ui::Box> view, Handle<Ui::Group> fade) {
    SceneObject& world = root.createChild("ExCharaTopRoot");
    SceneObject& cameras = world.createChild("ExCharaTopCamerasBase");
    cameras.setActive(false);
    book._camSwitchCpn = cameras.add<Kavo::Common::Components::CameraSwitchCpn>();
    // The order matters, because `kBookCamera` is an index into this list.
    book._camSwitchCpn->_cams = {bookCamera(cameras, "CameraOrthographic", true, view),
                                 bookCamera(cameras, "CameraParspective", false, view)};
    book._exCharaTopCam = book._camSwitchCpn->_cams[CharaBookCtrl::kBookCamera];

    // Models cannot fade with the screen, so they grow and shrink with it.
    book._exCharaTopTran = world.createChild("Models");
    animate(*book._exCharaTopTran, [fade](SceneObject& models, float) {
        // The floor of 0.01 keeps the scale from reaching zero, which could not be inverted. At
        // half fade the models have half their size.
        models.transform().setLocalScale(Vec3(std::max(fade->alpha, 0.01F)));
    });
}

/// A desk in a library. Gives the place of the book on it.
Widget<Ui::Box> desk(Node parent) {
    group(parent, "Curtain").add<Ui::Curtain>();
    const auto wall = group(parent, "Wall").fill({.bottom = kDeskLevel});
    wallpaper(wall, "library");
    // 456 + 138 = 594 high, so the desk's picture reaches 138 above the level where the book's
    // view begins.
    skin(parent, "book/desk").height(kDeskLevel + 138).at(kBottom);
    const auto view =
        group(parent, "BookView").size(Ui::Canvas::kDesignSize.x, kViewHeight).at(kBottom, {0, kDeskLevel});
    picture(view, "book/mat").at(kBottom, {0, 4});

    struct Twinkle {
        Vec2 place;
        float size, period;
    };
    // The periods differ, so the sparkles do not pulse in step.
    for (const auto& [place, size, period] : {Twinkle{{-128, 74}, 30, 1.7F}, Twinkle{{138, 86}, 22, 2.3F},
                                              Twinkle{{158, 36}, 16, 1.3F}, Twinkle{{-156, 26}, 16, 2.9F}})
        pulse(icon(view, "sparkle", size).at(kCenter, place), 0.3F, period);
    return view;
}

} // namespace

void buildProfile(const HomeStage& stage, CharaBookCtrl& book) {
    const auto screen = sheet(stage.ui, "CharaProfile");
    screen->_grayCnp = stage.dimmer;
    book._popCharaProfile = screen;
    book._audioTurnBook = effect("page");
    const auto view = desk(screen);
    ribbon(screen, "Profile", Tone::Mint).at(kTop, {0, Theme::kMargin});
    // The sheet's own group is passed as the fade, so the book's models shrink as the sheet
    // becomes transparent.
    bookScene(stage.root, book, view, screen.content().require<Ui::Group>());

    // A page reaches up over the book, so that a swipe there turns it too.
    const auto page = [&book](Node leaf) {
        const auto card = panel(leaf, Theme::kPanelWidth, kCardHeight).at(kBottom, {0, kFoot});
        // The last padding is the largest because the close button stands at the card's foot.
        card->padding = {24, 22, 24, 42};
        card->spacing.y = 9;
        buildProfilePage(card, book);
    };
    // `page` holds `book` by reference, so the controller has to outlive the pages.
    book._scrCharaProfile =
        pages(screen, "Profiles", page, {.loops = true}).fill({.top = Theme::kBannerHeight});

    // Made after the pages, whose area covers this height too, so that the arrows lie over them
    // and can be pressed.
    const auto arrows = row(screen, {.padding = {10, 0, 10, 0}})
                            .width(Ui::Canvas::kDesignSize.x)
                            .at(kBottom, {0, kDeskLevel + 112});
    const Handle<Ui::Image> previous = pageArrow(arrows, book._scrCharaProfile, -1);
    spacer(arrows);
    const Handle<Ui::Image> next = pageArrow(arrows, book._scrCharaProfile, 1);
    // Run by the row, which stays active, rather than by the arrows that it hides. With one page
    // or none there is nowhere to turn, and the number of pages can change after the screen is
    // built.
    animate(arrows, [previous, next, profiles = book._scrCharaProfile](SceneObject&, float) {
        for (const auto& arrow : {previous, next})
            arrow->object().setActive(profiles->GetPageMax() > 1);
    });
    closeButton(screen, send(book, CHARA_BOOK_ON_CLOSE_PANEL).orBackKey()).on(kBottom, {0, kFoot});
}

} // namespace Scenes
