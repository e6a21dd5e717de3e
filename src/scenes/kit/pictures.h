#pragma once

#include "engine/ui/image.h"
#include "scenes/kit/widget.h"

// Pictures let fingers through; buttons, panels and covers are what stops them.

namespace Scenes {

/// A picture of content/ui by its path there, such as "icons/candy". Throws if there is none.
Engine::SpritePtr sprite(const std::string& path);

/// At its own size until told otherwise; it keeps its shape.
Widget<Ui::Image> picture(Node parent, const std::string& path);
/// One of content/ui/icons.
Widget<Ui::Image> icon(Node parent, const std::string& name, float size = 44);
/// Shows the sprite that a controller gives it, and nothing while it has none.
Widget<Ui::Image> portrait(Node parent, float size = kFill);
/// The same for a texture, which is stretched over it.
Widget<Ui::RawImage> photo(Node parent, float width = kFill, float height = kFill);
/// One of content/ui/marks ("new", "notice", "placed", "level"), on a corner of its parent.
Widget<Ui::Image> mark(Node parent, const std::string& name, Vec2 corner = kTopRight);

/// A nine-slice picture that fills its parent. `scale` is for its corners.
Widget<Ui::Image> skin(Node parent, const std::string& path, Color tint = Theme::kWhite, float scale = 1);
/// A flat colour that fills its parent. This one does stop fingers, even when it is clear.
Widget<Ui::Image> wash(Node parent, Color color);

} // namespace Scenes
