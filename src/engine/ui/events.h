#pragma once

#include <cstddef>

namespace Engine::Ui {

/// Hands this frame's touches, wheel and typing to the interface. The frame calls it before any component
/// steps.
void dispatchInput();

/// Whether that one of Input::touches() was on the interface when this frame began.
bool isPointerOverUi(size_t touchIndex = 0);

} // namespace Engine::Ui
