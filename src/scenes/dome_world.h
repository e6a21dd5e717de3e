#pragma once

#include "common/ui/touch_cpn.h"
#include "scenes/kit/stage.h"

namespace Scenes {

/// The room that a dome stands in: the player's own, or a friend's.
struct DomeWorld {
    /// `room` is one of content/ui/backdrops.
    DomeWorld(SceneObject& scene, const std::string& room);

    /// "/GameRoot". What is made under it is on a layer that the camera shows.
    SceneObject& root;
    /// "/GameRoot/MainCamera"
    Engine::Camera& camera;
    /// "/GameRoot/DomeRoot"
    SceneObject& dome;
    Kavo::Common::UI::TouchCpn& touch;
    Widget<Ui::Canvas> backdrop;
};

} // namespace Scenes
