/*
 * Builds the cameras, canvases and dimmers that a scene's interface lies on. A stage pairs each of
 * two cameras with a canvas, and the deeper number of the second draws it over the first. A dimmer
 * is a hidden wash with two components: one keeps the elements registered with it, and `Dusk`
 * reads that list each frame to choose whether to fade in or out. Dimmers that work across both
 * canvases are told where to take elements from and where to put them.
 */
#include "scenes/kit/stage.h"

#include "common/ui/popup.h"
#include "engine/core/time.h"
#include "engine/ui/layout.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

using namespace Kavo::Common::UI;

namespace {

// A marker that the `Stage` constructor puts on its lower canvas, so that `frontCameraOf` can get
// from a canvas to the upper camera.
struct FrontCamera : Engine::Component {
    Handle<Engine::Camera> camera;
};

/// Fades a dimmer in, and out again along with the last of its popups.
class Dusk : public Engine::Component {
public:
    // The wash is made in its full colour, so each showing has to start from clear.
    void onEnable() override { object().require<Ui::Image>().color.a = 0; }

    void onLateUpdate() override {
        const bool isWanted = std::ranges::any_of(object().require<UiGrayScaleCpn>().registered(), staysOpen);
        // Scaled by the peak alpha, so a whole fade takes `kCloseSeconds` either way: a frame of a
        // tenth of that time moves alpha by a tenth of the peak.
        const float step = Theme::kDimmer.a * Engine::Time::delta() / Theme::kCloseSeconds;
        float& alpha = object().require<Ui::Image>().color.a;
        alpha = std::clamp(alpha + (isWanted ? step : -step), 0.0F, Theme::kDimmer.a);
    }

private:
    // A popup stops counting as soon as it starts to hide, so the dimmer fades along with it.
    // Anything else counts while it is active, and an empty handle does not.
    static bool staysOpen(const Handle<SceneObject>& element) {
        const auto* popup = element ? element->get<UiPopupCpn>() : nullptr;
        return element && element->activeSelf() && !(popup && popup->isHiding());
    }
};

template <class Dimmer>
Widget<Dimmer> shade(Node parent, std::string name) {
    const Node node = wash(parent, Theme::kDimmer).named(std::move(name)).hidden();
    node.add<Dusk>();
    return {node, node.add<Dimmer>()};
}

template <class Dimmer>
Widget<Dimmer> shadeBetweenCanvases(const Stage& stage, std::string name) {
    const auto widget = shade<Dimmer>(stage.ui, std::move(name));
    widget->_srcCanvas = stage.ui;
    widget->_dstCanvas = stage.top;
    return widget;
}

} // namespace

Engine::Camera& uiCamera(SceneObject& parent, std::string name, float depth) {
    auto& camera = parent.createChild(std::move(name)).add<Engine::Camera>();
    camera.depth = depth;
    camera.layerMask = 0;
    return camera;
}

Widget<Ui::Canvas> canvas(Node parent, std::string name, Handle<Engine::Camera> camera, int order) {
    auto& made = parent.content().createChild(std::move(name)).add<Ui::Canvas>();
    made.camera = std::move(camera);
    made.order = order;
    return {made.object(), made};
}

Widget<Ui::Canvas> backdrop(Node parent, Engine::Camera& camera, const std::string& name) {
    const auto widget = canvas(parent, "Backdrop", camera);
    widget->isBackdrop = true;
    wallpaper(widget, name);
    return widget;
}

Widget<Ui::Box> wallpaper(Node parent, const std::string& name) {
    const auto image = picture(parent, "backdrops/" + name).fill();
    image->keepsAspect = false;
    auto& fitter = image.add<Ui::AspectFitter>();
    fitter.mode = Ui::AspectFitter::Mode::CoverParent;
    // Width over height, so 1080 by 1920 gives 0.5625. The sprite must be set by now, since its
    // size is read here.
    fitter.ratio = image->sprite->size().x / image->sprite->size().y;
    return {image, image.box()};
}

// Members are initialised in the order of their declaration, which must keep each camera before
// the canvas that takes it. Each canvas becomes a sibling of its camera, under the same root.
Stage::Stage(SceneObject& root)
    : camera(uiCamera(root.createChild("UIRoot"), "UiCamera", kUiDepth)),
      ui(canvas(*camera.object().parent(), "Canvas", camera)),
      topCamera(uiCamera(root.createChild("ExTopRoot"), "PopCamera", kPopupDepth)),
      top(canvas(*topCamera.object().parent(), "Canvas", topCamera)) {
    ui.add<FrontCamera>().camera = topCamera;
}

Handle<Engine::Camera> frontCameraOf(const Ui::Canvas& canvas) {
    const auto* front = canvas.object().getInParents<FrontCamera>();
    return front ? front->camera : nullptr;
}

Widget<UiGrayScaleCpn> dimmer(Node parent) {
    return shade<UiGrayScaleCpn>(parent, "Dimmer");
}

Widget<UiBlurScaleCpn> blurDimmer(const Stage& stage) {
    // A second call for the same stage reuses the effect on the camera and resets it to off.
    auto& blur = stage.camera.object().getOrAdd<Kavo::Pomu::App::Common::Cpnt::BlurEffectCpn>();
    blur.setEnabled(false);
    blur.blurSize = 0;
    blur.downsample = 2;
    blur.blurIterations = 1;

    const auto widget = shadeBetweenCanvases<UiBlurScaleCpn>(stage, "BlurDimmer");
    widget->_camUi = stage.camera;
    widget->_blurDuration = Theme::kOpenSeconds;
    return widget;
}

Widget<UiRestrictCpn> focusDimmer(const Stage& stage) {
    return shadeBetweenCanvases<UiRestrictCpn>(stage, "FocusDimmer");
}

Handle<UiGrayScaleCpn> dimmerOf(Node parent) {
    // The first match wins, so a blur dimmer must be made before the popups that are to find it. A
    // focus dimmer is passed over. Later calls find the one made below, so popups of one parent
    // share it.
    for (const SceneObject* child : parent.content().children()) {
        auto* found = child->get<UiGrayScaleCpn>();
        if (found && !child->get<UiRestrictCpn>())
            return found;
    }
    return dimmer(parent);
}

} // namespace Scenes
