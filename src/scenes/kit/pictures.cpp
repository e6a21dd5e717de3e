/*
 * Wraps sprites and textures in nodes that are ready to place. All of them come from `graphic`,
 * which turns pointer blocking off, so a caller who wants a picture to stop fingers sets it again
 * on the result, as `wash` does. Pictures named by a path go through `sprite`, which throws when
 * there is none, so the code after it uses the sprite without a check.
 */
#include "scenes/kit/pictures.h"

#include "engine/assets/resources.h"

namespace Scenes {

namespace {

// A plain `Ui::Image` without a sprite shows as a flat colour, which `wash` makes use of. This one
// draws nothing instead, so no blank square appears before a sprite is set.
struct Portrait : Ui::Image {
    void draw(Ui::Brush& brush) override {
        if (sprite)
            Image::draw(brush);
    }
};

struct Photo : Ui::RawImage {
    void draw(Ui::Brush& brush) override {
        if (texture)
            RawImage::draw(brush);
    }
};

template <class T>
Widget<T> graphic(Node parent, std::string name) {
    const Node node = group(parent, std::move(name));
    T& shown = node.add<T>();
    shown.blocksPointer = false;
    return {node, shown};
}

// The node is named by what follows the first slash: "marks/new" gives "new". A path without a
// slash is kept whole, because `npos + 1` wraps round to 0.
Widget<Ui::Image> showing(Node parent, const std::string& path) {
    const auto widget = graphic<Ui::Image>(parent, path.substr(path.find('/') + 1));
    widget->sprite = sprite(path);
    return widget;
}

} // namespace

Engine::SpritePtr sprite(const std::string& path) {
    if (auto found = Engine::Resources::sprite("ui/" + path))
        return found;
    throw std::runtime_error("there is no UI picture " + path);
}

Widget<Ui::Image> picture(Node parent, const std::string& path) {
    const auto widget = showing(parent, path);
    widget->keepsAspect = true;
    const Vec2 size = widget->sprite->size();
    return widget.size(size.x, size.y);
}

Widget<Ui::Image> icon(Node parent, const std::string& name, float size) {
    return picture(parent, "icons/" + name).size(size);
}

Widget<Ui::Image> portrait(Node parent, float size) {
    const auto widget = graphic<Portrait>(parent, "Portrait").size(size);
    widget->keepsAspect = true;
    // Given back as the base type, so `Portrait` stays local to this place while its `draw` still
    // applies.
    return {widget, *widget};
}

Widget<Ui::RawImage> photo(Node parent, float width, float height) {
    const auto widget = graphic<Photo>(parent, "Photo").size(width, height);
    return {widget, *widget};
}

Widget<Ui::Image> mark(Node parent, const std::string& name, Vec2 corner) {
    const auto widget = picture(parent, "marks/" + name);
    // The shift goes with the picture's size: a mark of 40 by 40 is moved by 12 and 6.
    return widget.on(corner, widget->sprite->size() * Vec2{0.3F, 0.15F});
}

Widget<Ui::Image> skin(Node parent, const std::string& path, Color tint, float scale) {
    const auto widget = showing(parent, path).fill();
    widget->mode = Ui::Image::Mode::Sliced;
    widget->color = tint;
    widget->sliceScale = scale;
    return widget;
}

Widget<Ui::Image> wash(Node parent, Color color) {
    const auto widget = graphic<Ui::Image>(parent, "Wash").fill();
    widget->color = color;
    // `popup` relies on this: its root is a clear wash that keeps presses from what lies beneath.
    widget->blocksPointer = true;
    return widget;
}

} // namespace Scenes
