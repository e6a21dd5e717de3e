/*
 * Builds one HitTest per call and filters its entries into readable texts or operable controls. A
 * control counts once its kind is found and some sample point of its rectangle, sent through
 * objectAt(), leads back to it; that point is handed out with it. Colliders go through the same
 * search for each camera that shows their layer, with a rectangle drawn around their projected
 * corners.
 */
#include "engine/ui/inspect.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace Engine::Ui {
namespace {

using Kind = ControlInfo::Kind;

const Text* readableText(const HitTest::Entry& entry) {
    const auto* text = dynamic_cast<const Text*>(entry.element);
    return text && !text->text().empty() && text->color.a > 0 && entry.placement.isVisible() ? text : nullptr;
}

std::optional<Kind> operableKind(const HitTest::Entry& entry) {
    if (!entry.placement.isVisible())
        return std::nullopt;
    // Asked first, because a wheel listener need not be a Control and is listed whether
    // interactable or not.
    if (dynamic_cast<WheelListener*>(entry.element))
        return Kind::Scroll;
    const auto* control = dynamic_cast<Control*>(entry.element);
    if (!control || !control->interactable() || !entry.placement.interactable)
        return std::nullopt;
    if (dynamic_cast<const Slider*>(control))
        return Kind::Slider;
    return dynamic_cast<const InputField*>(control) ? Kind::Field : Kind::Button;
}

SceneObject* receiverOf(Kind kind, SceneObject* hit) {
    // A collider's object must be hit itself. For controls the nearest listener upwards counts, so
    // that a hit on a button's text still reaches the button.
    if (kind == Kind::Object)
        return hit;
    return kind == Kind::Scroll ? receiverFor<DragListener>(hit) : receiverFor<PressListener>(hit);
}

/// Tries points of the control's rectangle, from its middle outwards, and keeps the first that reaches it.
bool findPoint(const HitTest& hitTest, ControlInfo& control) {
    // The middle row is tried first: in a rectangle of 100 by 50 at the origin, (50, 25), (30,
    // 25), (70, 25) and so on, up to 25 points.
    constexpr std::array kShares{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    for (const float y : kShares) {
        for (const float x : kShares) {
            control.point = control.rect.min() + control.rect.size() * Vec2(x, y);
            if (receiverOf(control.kind, hitTest.objectAt(control.point)) == control.object.get())
                return true;
        }
    }
    return false;
}

std::string labelOf(const HitTest& hitTest, const SceneObject& control) {
    std::string label;
    // With a button inside another, a text belongs to the nearer one.
    for (const HitTest::Entry& entry : hitTest.entries())
        if (const Text* text = readableText(entry);
            text && receiverFor<PressListener>(&text->object()) == &control)
            label += (label.empty() ? "" : " ") + text->text();
    return label;
}

Rect screenRect(const Collider& collider, const Camera& camera) {
    // Turned inside out, so that the first corner sets both.
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : collider.corners()) {
        const Vec2 point = camera.worldToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::between(low, high).intersection(camera.pixelRect());
}

std::optional<ControlInfo> reach(const HitTest& hitTest, const Collider& collider) {
    for (const Camera* camera : Camera::all()) {
        // The shift comes before the `&`: mask 0b1010 and layer 3 give 1, so such a camera is
        // tried.
        if ((camera->layerMask >> collider.object().layer() & 1U) == 0)
            continue;
        ControlInfo control{
            .object = collider.object(), .kind = Kind::Object, .rect = screenRect(collider, *camera)};
        // The first camera that reaches it decides, so a collider is listed once at most.
        if (!control.rect.empty() && findPoint(hitTest, control))
            return control;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> visibleTexts() {
    const HitTest hitTest;
    std::vector<std::string> texts;
    for (const HitTest::Entry& entry : hitTest.entries()) {
        if (const Text* text = readableText(entry))
            texts.push_back(text->text());
        else if (auto* readable = dynamic_cast<Readable*>(entry.element);
                 readable && entry.placement.isVisible())
            texts.push_back(readable->readableText());
    }
    std::erase(texts, "");
    return texts;
}

std::vector<ControlInfo> operableControls() {
    const HitTest hitTest;
    std::vector<ControlInfo> controls;
    for (const HitTest::Entry& entry : hitTest.entries()) {
        const std::optional<Kind> kind = operableKind(entry);
        if (!kind)
            continue;
        ControlInfo control{
            .object = entry.element->object(), .kind = *kind, .rect = entry.placement.visibleBounds()};
        if (findPoint(hitTest, control)) {
            control.label = labelOf(hitTest, *control.object);
            controls.push_back(std::move(control));
        }
    }
    for (const Collider* collider : Collider::all())
        if (std::optional<ControlInfo> control = reach(hitTest, *collider))
            controls.push_back(std::move(*control));
    return controls;
}

} // namespace Engine::Ui
