/*
 * Builds photo mode: the choice of a position in the dome, the camera screen, and the popups for a
 * finished photo or clip. CameraCtrl receives the world, the cameras, the shared widgets and the
 * handles to its own screens, and the controls answer to it by message. The choice of a position
 * and the camera screen lie on one layer behind the rest of the interface, while the popups go
 * straight on the interface.
 */
#include "scenes/home/photo_mode.h"
#include "engine/render/image_effect.h"
#include "home/food/food_ctrl.h"
#include "scenes/home/home_screens.h"
#include "screens/treasure/treasure_box.h"

namespace Scenes {

namespace {

// Positions run from 0 to 7. Each has an anchor and a ring.
constexpr int kGoodsPositions = 8;

void positionChoice(Node parent, CameraCtrl& photo) {
    const auto screen = group(parent, "PositionChoice").hidden();
    photo._pnlCameraSelectDome = screen;
    for (int position = 0; position < kGoodsPositions; ++position) {
        // The anchor is no more than a point, and the ring is laid out relative to it, so moving
        // the anchor carries the ring along.
        const auto anchor = group(screen, "Position").size(1).at(kCenter);
        anchor.add<Ui::Group>();
        // Pushed in order of position, so that the index in this list matches the number that the
        // ring sends.
        photo._pnlCameraImgSetRings.push_back(anchor);
        // The anchor is on the ground; the ring goes round whoever plays above it.
        const auto ring = pulse(group(anchor, "Pulse").size(104).at(kCenter, {0, 42}), 0.04F);
        pressable(picture(ring, "photo_ring").fill().named("Ring" + std::to_string(position)),
                  send(photo, CAMERA_ON_SELECT_RING, position));
    }

    const auto head = popIn(stack(screen, {.gap = 8}).at(kTop, {0, 3 * Theme::kMargin}));
    ribbon(head, "Camera", Tone::Sky);
    label(head, "Who would you like a photo of?", {.look = Theme::kOverlay});
    closeButton(screen, send(photo, CAMERA_ON_SELECT_CLOSE).orBackKey()).at(kBottom, {0, 2 * Theme::kMargin});
}

/// Returns the popup and its picture.
std::pair<PopupWidget, Widget<Ui::RawImage>> photoPopup(const HomeStage& stage, CameraCtrl& ctrl,
                                                        const std::string& title, float pictureWidth) {
    // The title serves as the object's name too, so the two popups need different ones.
    const auto window = popup(
        stage.ui, title,
        {.title = title, .tone = Tone::Sky, .close = send(ctrl, CAMERA_ON_PHOTO_POP_CLOSE).orBackKey()});
    const auto print = photo(window, pictureWidth, pictureWidth);
    skin(print, "frame", Theme::kWhite, 0.5F).fill(Ui::Insets::all(-3));

    const auto actions = row(window, {.gap = 20}).height(92);
    // What the buttons have in common. It returns the button, which matters for the timeline one
    // alone.
    const auto action = [&](const char* caption, const char* icon, MsgType message, Tone tone) {
        return roundButton(actions, icon, send(ctrl, message), {tone, Bulk::Large, caption});
    };
    action("Save", "save", CAMERA_ON_PHOTO_SAVE, Tone::Mint);
    action("Share", "share", CAMERA_ON_PHOTO_SHARE, Tone::Butter);
    // This list grows by one for each popup, so the controller ends up with the timeline buttons
    // of both.
    ctrl._btnsVeskTimeline.push_back(
        action("Timeline", "timeline", CAMERA_ON_PHOTO_VESK_TIMELINE, Tone::Lilac));
    action("Post", "post", CAMERA_ON_PHOTO_TWITTER, Tone::Sky);
    return {window, print};
}

} // namespace

void buildPhotoMode(const HomeStage& stage) {
    auto& photo = stage.logic.add<CameraCtrl>();
    stage.home._cameraCtrl = photo;
    photo._sceneLogic = stage.home;
    photo._foodCtrl = stage.food;
    // The treasure box uses the same controller. Whichever is built first adds it, and the other
    // finds it.
    photo._admobCtrl = stage.logic.getOrAdd<Kavo::Pomu::App::Common::Ctrl::AdmobCtrl>();
    photo._canvasRoot = stage.ui;
    photo._domeTran = stage.world.dome;
    photo._cam = stage.world.camera;
    photo._camUi = stage.camera;
    photo._touchCpn = stage.world.touch;
    photo._pnlDisables = {stage.hud};
    // The usual toast would hide the photo popup's buttons.
    const auto note = toast(stage.ui, "PhotoToast");
    // Moves the content of this toast to 140 units off the centre; the shared toast keeps its
    // place.
    Widget(note.content(), Ui::Box::of(note.content())).at(kCenter, {0, 140});
    photo._pnlToast = note;
    photo._uiWaitingCpn = stage.waitingCover;

    // Pictures are taken before the interface is drawn.
    photo._capture = stage.world.camera.object().add<Kavo::Common::Components::ScreenCapture>();
    photo._recorder = stage.world.camera.object().add<Kavo::Common::Components::ScreenRecorder>();
    // The overlay is on the interface's camera, not on the world's, and starts switched off.
    stage.camera.object().add<Engine::ColorOverlay>().setEnabled(false);

    const auto layer = group(stage.ui, "PhotoMode").behind();
    positionChoice(layer, photo);
    buildCameraScreen(layer, stage.world.backdrop, photo);
    // Each call returns the popup and the picture in it, in the order of the two fields. Both
    // popups send the same messages, so their buttons don't tell the controller whether a photo or
    // a clip is shown.
    std::tie(photo._popSavePhoto, photo._popSavePhotoImg) = photoPopup(stage, photo, "Nice shot!", 256);
    std::tie(photo._popSaveGif, photo._popSaveGifImg) = photoPopup(stage, photo, "Nice clip!", 340);
    photo._popAlert = question(stage.ui, "AlbumFull", {.icon = "book"});
    // Read through the handle set just above, so it must come second. The question is made without
    // a message, and its text is set through this field.
    photo._txtPopAlert = photo._popAlert->_txtMsg;
}

} // namespace Scenes
