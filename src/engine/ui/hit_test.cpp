/*
 * Records the elements of the shown canvases once, in drawing order, and answers from that record
 * what a screen point hits. Questions walk the record backwards, so what is drawn last answers
 * first. Where no element stops the finger, the cameras' rays look for a collider instead.
 */
#include "engine/ui/hit_test.h"

#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"

namespace Engine::Ui {

HitTest::HitTest() {
    for (const Canvas* canvas : Canvas::shown()) {
        const bool isBackdrop = canvas->place().value_or(Painter::Place{}).stage == PaintStage::Backdrop;
        visitElements(*canvas, [&](Element& element, const Placement& placement) {
            _entries.push_back({&element, placement});
            // Elements of a backdrop stay in the record but let fingers through.
            _entries.back().placement.blocksPointer &= !isBackdrop;
        });
    }
}

SceneObject* HitTest::elementAt(Vec2 point) const {
    const auto topmost = std::find_if(_entries.rbegin(), _entries.rend(), [&](const Entry& entry) {
        const Placement& placement = entry.placement;
        if (!placement.blocksPointer || !placement.clip.contains(point))
            return false;
        // The clip is compared with the screen point, the rectangle with the local one.
        const Vec2 local = placement.toLocal(point);
        return placement.rect.contains(local) &&
               entry.element->catches((local - placement.rect.min()) / placement.rect.size());
    });
    return topmost == _entries.rend() ? nullptr : &topmost->element->object();
}

bool HitTest::isCovered(const SceneObject& object) const {
    const Vec2 almostAll = 0.99F * Canvas::scale() * Canvas::screenArea().size();
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const SceneObject& drawn = entry->element->object();
        // Reaching `object` or a part of it ends the search: what follows is drawn before that.
        if (&drawn == &object || drawn.isUnder(object))
            return false;
        const Vec2 size = entry->placement.visibleBounds().size();
        if (size.x >= almostAll.x && size.y >= almostAll.y && entry->placement.blocksPointer &&
            entry->element->catches({0.5F, 0.5F}))
            return true;
    }
    return false;
}

SceneObject* HitTest::objectAt(Vec2 point) const {
    if (SceneObject* element = elementAt(point))
        return element;
    std::vector<Camera*> cameras = Camera::all();
    // Cameras late in the list are asked first; one whose ray meets nothing passes the point on.
    std::ranges::reverse(cameras);
    for (const Camera* camera : cameras) {
        if (!camera->pixelRect().contains(point))
            continue;
        if (const auto hit = Physics::castRay(camera->rayThrough(point), camera->farPlane, camera->layerMask))
            return &hit->collider->object();
    }
    return nullptr;
}

} // namespace Engine::Ui
