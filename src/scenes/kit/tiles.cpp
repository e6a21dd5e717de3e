/*
 * Builds a picture button from two nested boxes: the outer one takes the press, and the face
 * inside it holds the visible parts and sinks. The parts are stacked from the ground up, and the
 * look for the locked state is added last. That is either a veil over the face or, for a
 * collectable, an empty slot that takes the face's place.
 */
#include "scenes/kit/tiles.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

namespace {

/// Gives the slot's question mark.
Handle<Ui::Image> showSlotWhileLocked(const Widget<Ui::Button>& tile) {
    // A child of the tile itself and not of its face, because the face is switched off while the
    // slot shows.
    const auto slot = emptySlot(tile.object()).hidden();
    const auto question = picture(slot, "marks/question");
    question->color = Theme::kSand;
    tile->onInteractableChanged.connect(*tile, [slot, face = &tile.content()](bool interactable) {
        slot.object().setActive(!interactable);
        face->setActive(interactable);
    });
    return question;
}

} // namespace

ButtonWidget tile(Node parent, const Press& press, TileOptions options) {
    constexpr float kEdge = 1.5F;
    constexpr float kLip = 6;
    constexpr float kCorner = 22;
    const std::string caption = options.caption.value_or("");
    const Node root = group(parent, caption.empty() ? "Tile" : caption);
    const auto widget = pressable({root.object(), group(root, "Face").object()}, press);
    widget->face = skin(widget, "tile").fill(Ui::Insets::all(-2));

    ButtonParts parts;
    // An empty caption still reserves the strip; only a missing one gives the picture the whole
    // tile. With a text size of 20 the strip is 40, and the picture ends 46 above the lower edge,
    // lip included.
    const float strip = options.caption ? 2 * options.look.size : 0;
    const auto ground = options.caption
                            ? skin(widget, "tile_top", options.tint).fill({kEdge, kEdge, kEdge, strip + kLip})
                            : skin(widget, "plate", options.tint, 0.75F).fill({6, 6, 6, 6 + kLip});
    picture(ground, "disc").fill(Ui::Insets::all(9))->color = Theme::kWhite.withAlpha(0.55F);
    parts.symbol = (options.icon.empty() ? portrait(ground) : icon(ground, options.icon)).fill({4, 7, 4, 4});
    if (options.caption)
        parts.text = label(widget, caption, {.look = options.look}).height(strip).at(kBottom, {6, kLip});

    // Comes after the picture and the caption, since the veil covers only what is already there.
    if (options.isCollectable)
        parts.question = showSlotWhileLocked(widget);
    else
        paleWhileLocked(widget, kCorner);
    return {widget, *widget, parts};
}

Widget<Ui::Image> emptySlot(Node parent) {
    const auto widget = skin(parent, "slot");
    widget->mode = Ui::Image::Mode::Tiled;
    // Lets a row or a grid place the slot.
    widget.box().ignoresLayout = false;
    return widget;
}

} // namespace Scenes
