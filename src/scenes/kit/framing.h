#pragma once

#include "engine/ui/canvas.h"
#include "scenes/kit/motions.h"

namespace Scenes {

/// On any screen, an orthographic camera shows one unit of the world as that many design units, so that its
/// models keep their size beside the interface.
inline void keepScale(Engine::Camera& camera, float designUnits) {
    animate(camera.object(), [designUnits](SceneObject& eye, float) {
        eye.require<Engine::Camera>().orthographicSize = Ui::Canvas::screenArea().size().y / 2 / designUnits;
    });
}

} // namespace Scenes
