#pragma once

#include "engine/scene/scene_object.h"

namespace Device {

/// A canvas over every camera that belongs to no scene, as a phone's own views float above a game.
Engine::SceneObject& createOverlay(std::string name, int sortOrder);
/// Hides it at once, and destroys it with the frame.
void removeOverlay(Engine::SceneObject& overlay);

} // namespace Device
