/*
 * Makes the objects that a dome scene needs under one root, and aims the camera's layers at them.
 */
#include "scenes/dome_world.h"

#include "data/const.h"

namespace Scenes {

using Kavo::Pomu::App::Const;

namespace {

SceneObject& gameRoot(SceneObject& scene) {
    SceneObject& root = scene.createChild("GameRoot");
    root.setLayer(Const::LAYER_GAME_NO);
    return root;
}

} // namespace

// Members are initialised in the order the struct declares them, so `root` and `camera` must stay
// declared before `backdrop`, which uses both.
DomeWorld::DomeWorld(SceneObject& scene, const std::string& room)
    : root(gameRoot(scene)),
      camera(root.createChild("MainCamera").add<Engine::Camera>()),
      dome(root.createChild("DomeRoot")),
      touch(root.add<Kavo::Common::UI::TouchCpn>()),
      backdrop(Scenes::backdrop(root, camera, room)) {
    camera.isMain = true;
    // The `_NO` constants are layer numbers and need the shift, so number 3 gives bit 8; the
    // `LAYER_MASK_` ones are masks already.
    camera.layerMask = 1 << Const::LAYER_BG_NO | 1 << Const::LAYER_GAME_NO | Const::LAYER_MASK_DOME |
                       Const::LAYER_MASK_CHARA_PROP | 1 << Const::LAYER_PROP_POS_ANCHOR_NO;
}

} // namespace Scenes
