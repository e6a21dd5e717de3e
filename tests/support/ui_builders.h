#pragma once

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Testing {

inline Engine::Ui::Canvas& addCanvas() {
    return Engine::World::top().createChild("Canvas").add<Engine::Ui::Canvas>();
}

/// A `T` on a new child of `parent`'s object that covers `area`, counted from the parent's bottom left.
template <class T>
T& addAt(const Engine::Component& parent, const Engine::Rect& area, std::string name = "Element") {
    Engine::SceneObject& object = parent.object().createChild(std::move(name));
    Engine::Ui::Box::of(object).place(Engine::Ui::kBottomLeft, area.size(), area.min());
    return object.getOrAdd<T>();
}

/// Posts one event of a finger, at screen pixels (y up).
inline void finger(Engine::Input::FingerEvent::Kind kind, Engine::Vec2 point, int id = 0) {
    Engine::Input::post(Engine::Input::FingerEvent{kind, Engine::Screen::toDevice(point), id});
}

} // namespace Testing
