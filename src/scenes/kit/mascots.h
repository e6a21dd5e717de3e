#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/widget.h"

namespace Scenes {

/// Creatures that help out in the interface, by their ids.
inline constexpr int kPomi = 100010001;
inline constexpr int kLopple = 100020001;

/// The built-in picture of a creature, goods or dome.
Engine::SpritePtr likenessOf(int id);
Widget<Ui::Image> likeness(Node parent, int id, float size);
/// A creature that says why a list has no rows. It fills its parent, and starts hidden.
Widget<Ui::Box> emptyNote(Node parent, int id, std::string headline, std::string advice);
/// A creature that looks out from behind the top left or top right corner of a popup's panel.
Widget<Ui::Image> peek(Node popup, int id, Vec2 corner);
/// Stars that spray from the middle of its parent while it is active, or until its emitter is stopped.
Widget<Ui::Box> sparkles(Node parent);

} // namespace Scenes
