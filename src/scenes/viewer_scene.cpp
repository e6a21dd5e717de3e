#include "scenes/catalog.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lens.h"
#include "shell/viewer/viewer.h"

namespace Scenes {

using Kavo::Pomu::App::Viewer::Orbit;
using Kavo::Pomu::App::Viewer::Viewer;

namespace {

/// The strip at the bottom where the viewer draws its record button, in screen pixels.
constexpr float kRecordStrip = 104;

/// The camera stands far off, so that at a tenth of its distance it is still outside the models. Its lens
/// widens on the way in, or the nearest view would show nothing but a foot.
void fitLens(SceneObject& camera, float /*seconds*/) {
    constexpr float kLeastHalfHeight = 1.9F, kPerUnitAway = 0.125F;
    const float distance = glm::distance(camera.transform().position(), Orbit::CENTER_POS);
    camera.require<Engine::Camera>().fieldOfView =
        glm::degrees(2 * std::atan2(kLeastHalfHeight + kPerUnitAway * distance, distance));
}

/// The models before the evening sky, or before what the device's camera sees.
void studio(SceneObject& root, Viewer& viewer) {
    SceneObject& world = root.createChild("GameRoot");
    auto& camera = world.createChild("MainCamera").add<Engine::Camera>();
    camera.orthographic = false;
    animate(camera.object(), fitLens);
    viewer._rootTran = world;
    viewer._cam = camera;
    viewer.recorder = camera.object().add<Kavo::Common::Components::ScreenRecorder>();

    const auto window = recordedSquare(backdrop(world, camera, "dusk"), "CameraMask");
    viewer.camMask = window.add<Ui::Mask>();
    const auto live = sidewaysPicture(window).hidden();
    viewer._imgCamTex = live;
    live.object().parent()->transform().setLocalRotation(Engine::rotationFromEuler({0, 0, -90}));
    animate(live, [](SceneObject& object, float) {
        const Engine::Texture& picture = *object.require<Ui::RawImage>().texture;
        object.require<Ui::AspectFitter>().ratio =
            static_cast<float>(picture.width()) / static_cast<float>(picture.height());
    });
}

void steps(Node parent, Viewer& viewer) {
    const auto line = row(parent, {.gap = 8})
                          .width(Theme::kPanelWidth)
                          .height(64)
                          .at(kBottom, {0, kRecordStrip / Ui::Canvas::scale()});
    const auto step = [&](const char* icon, MsgType message, RoundOptions options) {
        roundButton(line, icon, send(viewer, message).sounding("page"), std::move(options));
    };
    step("skip_left", VIEWER_ON_MOTION_SKIP_LEFT, {.bulk = Bulk::Small});
    step("left", VIEWER_ON_MOTION_LEFT, {.tone = Tone::Butter});
    viewer._txtMotionId = label(plate(line, Theme::kCream).grow(), "", {.look = Theme::kHeading});
    step("right", VIEWER_ON_MOTION_RIGHT, {.tone = Tone::Butter});
    step("skip_right", VIEWER_ON_MOTION_SKIP_RIGHT, {.bulk = Bulk::Small});
}

} // namespace

void buildViewer(SceneObject& root) {
    SceneObject& logic = root.createChild("SceneLogic");
    logic.add<Kavo::Common::Game::GameMst>();
    auto& viewer = logic.add<Viewer>();
    viewer._touchCpn = logic.add<Kavo::Common::UI::TouchCpn>();
    viewer.recordButtonStyle = {.fontSize = 28,
                                .color = Theme::kInk,
                                .background = Theme::kWhite,
                                .align = kCenter,
                                .panel = sprite("record_bar")};
    studio(root, viewer);

    const Stage stage(root);
    viewfinder(stage.ui);
    const auto head = stack(stage.ui, {.gap = 4}).at(kTop, {0, 2 * Theme::kMargin});
    ribbon(head, "Viewer", Tone::Coral);
    label(head, "Drag to turn, pinch or scroll to zoom", {.look = Theme::kOverlay});
    backButton(stage.ui, sendGlobal(viewer, ON_CTRL_BACK).orBackKey())
        .at(kTopLeft, {Theme::kMargin, 2 * Theme::kMargin});
    steps(stage.ui, viewer);
    viewer._pnlToast = toast(stage.ui);
}

} // namespace Scenes
