/*
 * Projects the object's position to the screen and draws the text block there, clipped to the
 * camera's pixels.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {

std::optional<Painter::Place> WorldText::place() const {
    const Camera* viewer = camera ? camera.get() : Camera::main();
    if (!running() || !viewer)
        return std::nullopt;
    return Place{PaintStage::Front, viewer, std::numeric_limits<int>::min()};
}

void WorldText::paint(QuadBatch& batch) {
    const Camera& viewer = camera ? *camera : *Camera::main();
    const Vec3 point = viewer.worldToScreen(transform().position());
    if (point.z < viewer.nearPlane)
        return;
    Brush brush(batch);
    brush.at({.axes = glm::mat2(Canvas::scale()), .origin = point, .clip = viewer.pixelRect()});
    // The area is empty, so alignment works about the point itself: 0.5 centres the text on it, 0
    // starts there.
    _block.draw(brush, {}, style, color);
}

} // namespace Engine::Ui
