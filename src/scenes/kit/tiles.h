#pragma once

#include "scenes/kit/buttons.h"

namespace Scenes {

struct TileOptions {
    /// One of content/ui/icons. Without, `symbol` shows the sprite that a controller gives it.
    std::string icon;
    /// Without, the picture has the whole tile; with "", `text` is there for a controller to fill.
    std::optional<std::string> caption;
    Color tint = Theme::kPaleBiscuit;
    TextLook look = Theme::kLabel;
    /// While it is not interactable it is an empty slot with a question mark, and not a faded tile.
    bool isCollectable = false;
};

/// A button that is a picture over a caption, in all the room there is. Its picture is "tile", or
/// "tile_deluxe".
ButtonWidget tile(Node parent, const Press& press, TileOptions options = {});

/// A dashed hollow where something is missing, in all the room there is.
Widget<Ui::Image> emptySlot(Node parent);

} // namespace Scenes
