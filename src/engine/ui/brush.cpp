/*
 * Draws rectangles through one object's placement into a shared batch. at() picks the object; one
 * draw() maps corners to the screen and hands them to the other, which tints them and drops quads
 * that are clear or outside the clip.
 */
#include "engine/ui/brush.h"

namespace Engine::Ui {

Brush& Brush::at(const Placement& placement) {
    _placement = placement;
    return *this;
}

void Brush::draw(const Rect& area, Color color, const Texture* texture, const Rect& uv) {
    if (area.empty())
        return;
    Quad quad{Quad::cornersOf(area), texture, uv, color};
    for (Vec2& corner : quad.corners)
        corner = _placement.toScreen(corner);
    draw(quad);
}

void Brush::draw(Quad quad) {
    quad.color = quad.color * _placement.tint;
    const auto& [a, b, c, d] = quad.corners;
    const Rect bounds = Rect::between(glm::min(glm::min(a, b), glm::min(c, d)), //
                                      glm::max(glm::max(a, b), glm::max(c, d)));
    if (quad.color.a <= 0 || bounds.intersection(_placement.clip).empty())
        return;
    // Empty at first, so the first quad drawn sets the clip.
    if (_batchClip != _placement.clip) {
        _batchClip = _placement.clip;
        _batch.setClip(_batchClip);
    }
    _batch.draw(quad);
}

} // namespace Engine::Ui
