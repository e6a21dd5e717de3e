/*
 * Turns a frame's touches, wheel and typing into calls on the interface's listeners.
 * dispatchInput() lets the focused field read the keyboard, notes which touches are over an
 * element, then feeds each touch to its finger's Gesture. A Gesture picks its receivers as the
 * finger lands and keeps to them wherever it goes. isPointerOverUi() and backPressedFor() rely on
 * what dispatchInput() stored, so it must run before them in a frame.
 */
#include "engine/ui/events.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"

#include <map>

namespace Engine::Ui {
namespace {

/// How far a tap may wander, in design units.
constexpr float kDragThreshold = 10;

/// Tells every running listener of the object. A listener may add components, so they are counted first.
template <class Listener>
void send(const Handle<SceneObject>& receiver, void (Listener::*method)(const PointerEvent&),
          const PointerEvent& event) {
    const size_t count = receiver ? receiver->components().size() : 0;
    // The receiver is tested again on each turn, since a listener may have destroyed it.
    for (size_t i = 0; i < count && receiver; ++i) {
        Component& component = *receiver->components()[i];
        if (auto* listener = component.running() ? dynamic_cast<Listener*>(&component) : nullptr)
            Log::guarded(component.name(), [&] { (listener->*method)(event); });
    }
}

/// One finger, from landing to lifting.
class Gesture {
public:
    Gesture(const Touch& touch, SceneObject* hit)
        : _event{touch.finger, touch.position, touch.position},
          _pressed(receiverFor<PressListener>(hit)),
          _clicked(receiverFor<ClickListener>(hit)),
          _dragged(receiverFor<DragListener>(hit)) {
        // Landing on anything but the focused field ends its editing, before any listener hears of
        // the press.
        if (InputField* field = InputField::focused(); field && &field->object() != _clicked.get())
            Log::guarded(field->name(), [&] { field->endEdit(); });
        send(_pressed, &PressListener::onPointerDown, _event);
        send(_dragged, &DragListener::onGrab, _event);
    }

    void moveTo(Vec2 position) {
        // The position is stored even when nothing is dragged, because the events sent on lifting
        // carry it.
        if (std::exchange(_event.position, position) == position || !_dragged)
            return;
        if (!_dragging) {
            // What is both pressed and dragged, such as a slider, follows the finger from the first pixel.
            if (_pressed != _dragged) {
                // At a canvas scale of 2 the finger must move 20 pixels.
                if (glm::distance(position, _event.pressPosition) < kDragThreshold * Canvas::scale())
                    return;
                // The drag takes over: the press ends now and both receivers are emptied, so that
                // lift() sends no second release and no click.
                send(std::exchange(_pressed, nullptr), &PressListener::onPointerUp, _event);
                _clicked = nullptr;
            }
            _dragging = true;
            send(_dragged, &DragListener::onBeginDrag, _event);
        }
        send(_dragged, &DragListener::onDrag, _event);
    }

    void lift(SceneObject* hit) {
        // Decided before any listener runs, since one may destroy the objects. If both sides are
        // null they count as equal, but send() then has nobody to tell.
        const bool isClick = receiverFor<ClickListener>(hit) == _clicked.get();
        send(_pressed, &PressListener::onPointerUp, _event);
        if (isClick)
            send(_clicked, &ClickListener::onPointerClick, _event);
        if (_dragging)
            send(_dragged, &DragListener::onEndDrag, _event);
    }

private:
    PointerEvent _event;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _clicked;
    Handle<SceneObject> _dragged;
    bool _dragging = false;
};

std::map<int, Gesture> gestures;
std::vector<bool> touchesOverUi;
/// An input field had this frame's keys, the back key among them.
bool wasTyping = false;

void dispatch(const Touch& touch, const HitTest& hitTest) {
    if (touch.phase == Touch::Phase::Began) {
        // A gesture left over from the same finger is replaced without being lifted.
        gestures.insert_or_assign(touch.finger, Gesture(touch, hitTest.objectAt(touch.position)));
        return;
    }
    const auto found = gestures.find(touch.finger);
    if (found == gestures.end())
        return;
    found->second.moveTo(touch.position);
    if (touch.lifted()) {
        // A touch that lifts in any way but Ended hits nothing, so it gives no click, yet its
        // press and drag are still closed.
        found->second.lift(touch.phase == Touch::Phase::Ended ? hitTest.objectAt(touch.position) : nullptr);
        gestures.erase(found);
    }
}

void dispatchWheel(const HitTest& hitTest) {
    const Vec2 position = Input::wheelPosition();
    if (SceneObject* receiver = receiverFor<WheelListener>(hitTest.elementAt(position))) {
        send(receiver, &WheelListener::onScroll, {.position = position, .scroll = Input::wheel()});
        // Consumed only when a listener was found, so that otherwise the wheel is left for other
        // code.
        Input::consumeWheel();
    }
}

} // namespace

void dispatchInput() {
    // Noted before the field reads its keys, in case that ends the editing: the back key still
    // counts as the field's in backPressedFor().
    wasTyping = InputField::focused() != nullptr;
    if (InputField* field = InputField::focused())
        Log::guarded(field->name(), [&] { field->readKeyboard(); });

    // Cleared before the early return, so that last frame's answers do not linger.
    touchesOverUi.clear();
    if (Input::touches().empty() && Input::wheel() == 0)
        return;
    const HitTest hitTest;
    // Touches from the wheel get an entry too, though they are not dispatched, so that the indices
    // match those of Input::touches().
    for (const Touch& touch : Input::touches())
        touchesOverUi.push_back(hitTest.elementAt(touch.position) != nullptr);
    for (const Touch& touch : Input::touches())
        if (!touch.fromWheel)
            dispatch(touch, hitTest);
    if (Input::wheel() != 0)
        dispatchWheel(hitTest);
}

bool isPointerOverUi(size_t touchIndex) {
    return touchIndex < touchesOverUi.size() && touchesOverUi[touchIndex];
}

bool backPressedFor(const SceneObject& object) {
    return Input::backPressed() && !wasTyping && !HitTest().isCovered(object);
}

} // namespace Engine::Ui
