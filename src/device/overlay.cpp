/*
 * Makes and removes canvases in the lasting world, ordered by the given number. Removal
 * deactivates the object first, because `destroy` alone would leave it visible until the frame
 * ends.
 */
#include "device/overlay.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Device {

Engine::SceneObject& createOverlay(std::string name, int sortOrder) {
    Engine::SceneObject& overlay = Engine::World::lasting().createChild(std::move(name));
    overlay.add<Engine::Ui::Canvas>().order = sortOrder;
    return overlay;
}

void removeOverlay(Engine::SceneObject& overlay) {
    overlay.setActive(false);
    overlay.destroy();
}

} // namespace Device
