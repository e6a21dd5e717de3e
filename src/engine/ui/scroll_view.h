#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Moves `content`, a box under it, inside its own box by dragging, flinging and the wheel. A drag takes the
/// finger over from a button inside. Add a Mask to hide what sticks out.
class ScrollView : public Element, public DragListener, public WheelListener {
public:
    enum class Movement {
        Unrestricted,
        /// May be pulled beyond its ends, and springs back.
        Elastic,
        Clamped,
    };

    /// 0 with the content's left or bottom end in view, 1 with its right or top end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    bool isDragging() const { return _dragPointer.has_value(); }

    void onGrab(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;
    bool catches(Vec2 /*point*/) const override { return true; }

    Handle<Box> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    /// The share of a fling's speed that is left after a second.
    float deceleration = 0.135F;
    /// About how many seconds it takes to spring back.
    float elasticity = 0.1F;
    /// Design units to a notch of the wheel.
    float wheelStep = 60;
    /// Of the content, in design units a second.
    Vec2 velocity{0, 0};

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    /// The anchored positions at which the content's ends meet the view's.
    struct Range {
        Vec2 clamp(Vec2 position) const { return glm::clamp(position, min, max); }

        Vec2 min, max;
    };

    Range range() const;
    void moveTo(Vec2 position);
    void coast(float seconds);

    std::optional<int> _dragPointer;
    /// From the finger, in the view's space, to the content's anchored position.
    Vec2 _grip{0, 0};
    Vec2 _lastPosition{0, 0};
};

} // namespace Engine::Ui
