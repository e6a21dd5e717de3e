/*
 * Builds the camera screen: the live picture behind the dome, the viewfinder, the controls and the
 * displays for recording. `CameraCtrl` receives the buttons' messages and the handles to what it
 * must show, hide or fill. The chooser's page decides between clip and photo, and animation graphs
 * made from plain functions scale the matching parts up or down. The order of building counts,
 * since the later steps of `buildCameraScreen` capture handles that `tray` and `arControls` have
 * set.
 */
#include "engine/animation/animator.h"
#include "scenes/home/photo_mode.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lens.h"

namespace Scenes {

using Kavo::Pomu::App::Home::Cpnt::CameraPreview;
using Kavo::Pomu::App::Home::Cpnt::CameraSnapScroll;

namespace {

constexpr float kTrayHeight = 176;
constexpr float kPageWidth = 110;
constexpr float kTurnSeconds = 0.2F;

void livePicture(Node backdrop, CameraCtrl& photo) {
    const auto live = sidewaysPicture(backdrop);
    // A black tint hides whatever the texture holds until another colour is set.
    live->color = Color::hex(0x000000);
    // The frame around the picture is what gets hidden, and it also carries the preview component.
    SceneObject& frame = *live.object().parent();
    frame.setActive(false);
    photo._cameraPreview = frame.add<CameraPreview>();
    photo._cameraPreview->picture = live;
}

/// Two words that slide under a marker. The content is one page wider than the view.
void chooser(Node parent, CameraCtrl& photo) {
    const auto view = group(parent, "Chooser").size(3 * kPageWidth, 52).at(kTop);
    pillSkin(group(view, "Marker").size(kPageWidth, 38).at(kCenter), Tone::Butter, 38);
    auto& scroll = view.add<CameraSnapScroll>();
    // The content is 440 wide and the view 330, so it can scroll by 110, exactly one page. That
    // gives two resting places, one for each word.
    const auto pages = row(view, {.gap = 0}).size(4 * kPageWidth, 52).at(kRight);
    scroll.content = pages;
    scroll.horizontal = true;
    // Without inertia the content does not drift on after a drag, which leaves the settling to the
    // scroll component.
    scroll.vertical = scroll.inertia = false;
    scroll.movement = Ui::ScrollView::Movement::Clamped;
    scroll.wheelStep = 0;
    for (int page = 0; const char* kind : {"Clip", "Photo"}) {
        const auto cell = group(pages, kind).size(kPageWidth, 52);
        label(cell, kind).fill({.bottom = 4});
        // `page` is captured by value, so "Clip" turns to 0 and "Photo" to 1. The rest pose in
        // `buildCameraScreen` relies on clips being 0.
        pressable(cell, call({&scroll, [&scroll, page] { scroll.turnTo(page); }}).sounding("page"));
        ++page;
    }
    photo._snapScroll = scroll;
}

/// Returns the shutter's face for recordings.
Node tray(Node parent, CameraCtrl& photo) {
    constexpr float kHiddenFoot = 60;
    const auto foot = group(parent, "Tray").height(kTrayHeight).at(kBottom);
    // The panel reaches 20 past the sides and 60 past the foot, so that just its top edge shows.
    panel(foot, kFill, kFill).fill({-20, -22, -20, -kHiddenFoot});
    chooser(foot, photo);

    const auto shutter = icon(foot, "shutter", 116).named("Shutter").at(kBottom, {0, 8});
    // A child of the shutter, so it moves with it, yet it can be scaled on its own when the
    // chooser turns.
    const Node recordFace = icon(shutter, "video", 56).at(kCenter);
    photo._btnShutter = pressable(shutter, send(photo, CAMERA_ON_TAKE).sounding("shutter"));
    photo._btnShutter->disabledTint = Theme::kWhite.withAlpha(0.45F);

    constexpr Vec2 kAside{56, 34};
    backButton(foot, send(photo, CAMERA_ON_CLOSE).orBackKey()).at(kBottomLeft, kAside);
    const auto mode = group(foot, "Mode").size(64).at(kBottomRight, kAside);
    photo._btnSwitchMode = mode;
    // Both buttons share one place and send the same message. Each is kept under the mode in which
    // it shows, and its caption names the mode that it leads to.
    photo._btnSwitchImgGame = roundButton(mode, "ar", send(photo, CAMERA_ON_SWITCH_MODE), {.caption = "AR"});
    photo._btnSwitchImgAR =
        roundButton(mode, "dome", send(photo, CAMERA_ON_SWITCH_MODE), {.caption = "Dome"});
    return recordFace;
}

void arControls(Node parent, CameraCtrl& photo) {
    photo._btnSwitchCamera =
        roundButton(parent, "switch_camera", send(photo, CAMERA_ON_SWITCH_CAMERA), {.caption = "Flip"})
            .at(kTopRight, Vec2(Theme::kMargin));
    // Placed from the tray's height, so it stays clear of the tray if that changes.
    const auto turn = slider(parent, "Turn", send(photo, CAMERA_ON_ROT_SLIDER), Theme::kSky)
                          .width(320)
                          .at(kBottom, {Theme::kMargin, kTrayHeight + 2 * Theme::kMargin});
    icon(turn, "rotate").on(kLeft, {-28, 0});
    // A whole turn, with no rotation in the middle of the bar.
    turn->minValue = -180;
    turn->maxValue = 180;
    photo._barRotation = turn;
}

// Two displays for the two stages of a clip, both hidden at first: a bar while frames are taken,
// then a cover over the screen while they are encoded.
void recordingProgress(Node parent, CameraCtrl& photo) {
    const auto bar = card(parent).size(300, 62).at(kTop, {0, 6 * Theme::kMargin}).hidden();
    photo._barFrame = bar;
    pulse(icon(group(bar, "Lamp").size(36), "record", 36), 0.15F, 1);
    photo._imgBar = gauge(bar, Theme::kBerry);

    const auto cover = wash(parent, Theme::kDimmer).named("Encoding").hidden();
    photo._loading = cover;
    const auto note = popIn(panel(cover, 300).at(kCenter));
    sway(icon(group(note, "Reel").size(84), "video", 84));
    label(note, "Making your clip");
    const auto percent = row(note, {.gap = 2});
    // The number is a text apart from its sign, so that updates write just the digits.
    photo._loadingProgress = word(percent, "0", {.look = Theme::kHeading});
    word(percent, "%", {.look = Theme::kHeading});
}

/// "Open" runs `pose` from 0 to 1 and "Close" back; they begin at rest, which is `pose(resting())`.
Engine::AnimationGraphPtr toAndFro(const std::function<void(float)>& pose, std::function<float()> resting) {
    // `resting` is asked anew as this runs, not once when the graph is made, so the rest pose
    // follows the present state.
    const auto rest = [pose, resting = std::move(resting)](SceneObject&, float) { pose(resting()); };
    return std::make_shared<Engine::AnimationGraph>(Engine::AnimationGraph{
        .states = {
            {.name = "Rest", .clip = {kTurnSeconds, rest}},
            {.name = "Open", .clip = {kTurnSeconds, [pose](SceneObject&, float t) { pose(t); }}},
            {.name = "Close", .clip = {kTurnSeconds, [pose](SceneObject&, float t) { pose(1 - t); }}}}});
}

/// Scales the objects up from nothing.
std::function<void(float)> springUp(std::vector<Handle<SceneObject>> objects) {
    // The floor of 0.001 keeps the scale above zero even at the start, when the spring has not yet
    // grown.
    return [objects = std::move(objects)](float t) {
        for (const Handle<SceneObject>& object : objects)
            object->transform().setLocalScale(Engine::Vec3(std::max(overshoot(t), 0.001F)));
    };
}

} // namespace

// The live picture goes under `backdrop` and the rest under `parent`. The recording displays are
// made after the controls, so that the cover lies over them.
void buildCameraScreen(Node parent, Node backdrop, CameraCtrl& photo) {
    livePicture(backdrop, photo);
    const auto screen = group(parent, "CameraScreen").hidden();
    photo._pnlCamera = screen;
    const Node square = viewfinder(screen);

    // While a shot is being taken, the controls rest.
    const auto controls = group(screen, "Controls");
    arControls(controls, photo);
    const Node recordFace = tray(controls, photo);
    // Disabling the shutter is enough to rest the whole group, as its state is copied here. The
    // shutter's handle is captured by value, so `tray` must have run before.
    animate(controls, [fade = Handle(controls.add<Ui::Group>()), shutter = photo._btnShutter](auto&, float) {
        fade->interactable = shutter->interactable();
    });
    recordingProgress(screen, photo);

    // At rest the square and the record symbol are whole when the chooser is on clips, and next to
    // nothing when it is on photos.
    const auto forClips = toAndFro(springUp({square.object(), recordFace.object()}),
                                   [kinds = photo._snapScroll] { return kinds->hIndex == 0 ? 1.0F : 0.0F; });
    // Each mode's controls end up whole, since with the clip chosen they are shown without this motion.
    const auto changeFace = [ar = springUp({photo._btnSwitchImgAR, photo._barRotation->object()}),
                             game = springUp({photo._btnSwitchImgGame})](float t) {
        // At 0.25 the AR controls get 0.25 and the dome's button 0.75. At the ends, where one side
        // would vanish, it gets 1 instead, so both are whole at 0 and at 1.
        ar(t > 0 ? t : 1);
        game(t < 1 ? 1 - t : 1);
    };
    // Two entries share one graph, and the third is for changing between AR and dome. Its rest
    // value of 0 leaves both sides whole.
    photo._animatorControllers = {forClips, forClips, toAndFro(changeFace, [] { return 0.0F; })};
    screen.add<Engine::Animator>().setGraph(forClips);
}

} // namespace Scenes
