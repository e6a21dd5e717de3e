#pragma once

#include <cstddef>

namespace Engine {
class SceneObject;
}

namespace Engine::Ui {

/// Hands this frame's touches, wheel and typing to the interface. The frame calls it before any component
/// steps.
void dispatchInput();

/// Whether that one of Input::touches() was on the interface when this frame began.
bool isPointerOverUi(size_t touchIndex = 0);

/// Whether the back key went down, and nothing that stops fingers all over the screen lies above `object`.
/// One that is no part of the interface lies under all of it. A key that ends an edit does nothing more.
bool backPressedFor(const SceneObject& object);

} // namespace Engine::Ui
