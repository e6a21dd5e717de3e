#pragma once

#include "common/ui/dimmers.h"
#include "scenes/kit/widget.h"

namespace Scenes {

/// The depths of a scene's cameras. The 3D scene's own lies below them.
inline constexpr float kUiDepth = 10;
inline constexpr float kPopupDepth = 20;

/// A camera that shows only canvases.
Engine::Camera& uiCamera(SceneObject& parent, std::string name, float depth);
/// The root of some interface. Without a camera it is drawn over every camera, by `order`.
Widget<Ui::Canvas> canvas(Node parent, std::string name, Handle<Engine::Camera> camera = {}, int order = 0);
/// One of content/ui/backdrops, covering the screen behind all that `camera` shows.
Widget<Ui::Canvas> backdrop(Node parent, Engine::Camera& camera, const std::string& name);
/// The same picture, over all of its parent in any canvas.
Widget<Ui::Box> wallpaper(Node parent, const std::string& name);

/// A scene's interface: "/UIRoot/UiCamera" and "/ExTopRoot/PopCamera", each with a canvas.
struct Stage {
    explicit Stage(SceneObject& root);

    Engine::Camera& camera;
    /// Where screens and popups go.
    Widget<Ui::Canvas> ui;
    Engine::Camera& topCamera;
    /// Drawn after the blur; the dimmers move what is in front here.
    Widget<Ui::Canvas> top;
};

/// For the kit: the `topCamera` of the stage whose `ui` this is; for any other canvas, none.
Handle<Engine::Camera> frontCameraOf(const Ui::Canvas& canvas);

/// Dims what lies under it, for popups with the same parent.
Widget<Kavo::Common::UI::UiGrayScaleCpn> dimmer(Node parent);
/// Blurs too. The popups of `stage.ui` that are built after it use it unless told otherwise.
Widget<Kavo::Common::UI::UiBlurScaleCpn> blurDimmer(const Stage& stage);
/// Leaves what is registered alone on `stage.top`.
Widget<Kavo::Common::UI::UiRestrictCpn> focusDimmer(const Stage& stage);
/// The first plain or blur dimmer among `parent`'s children, or a new plain one.
Handle<Kavo::Common::UI::UiGrayScaleCpn> dimmerOf(Node parent);

} // namespace Scenes
