#include "scenes/kit/faces.h"

#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

Widget<Ui::Image, FaceParts> face(Node parent, float size) {
    const Node root = group(parent, "Face").size(size);
    const auto inside = Ui::Insets::all(size / 9);
    skin(root, "plate", Theme::kPaleSky, 0.3F).fill(inside);
    const auto standIn = icon(root, "guest", size * 0.62F);
    const auto image = portrait(root).fill(inside);
    image->color.a = 0;
    animate(standIn, [standIn = Handle<Ui::Image>(standIn), image = Handle<Ui::Image>(image)](
                         SceneObject&, float) { standIn->color.a = 0.45F * (1 - image->color.a); });

    // A frame lies over the picture, and so rounds its corners.
    FaceParts parts;
    for (const Color color : {Theme::kCoral, Theme::kButter, Theme::kMint, Theme::kLilac}) {
        const auto frame = picture(root, "face_frame").fill();
        frame->color = color;
        // Must come before the push: the list is empty only for the first frame, which is thus the
        // one shown.
        frame.object().setActive(parts.frames.empty());
        parts.frames.push_back(frame);
    }
    return {root, *image, parts};
}

Widget<Ui::Image> favourite(Node parent, float height) {
    // At a height of 128 a unit is 2, so the balloon is 152 wide and the creature in it 96.
    const float unit = height / 64; // Of the balloon's picture.
    const Node root = picture(parent, "favourite").size(76 * unit, height);
    const auto creature = portrait(root, 48 * unit).at(kCenter, {3.5F * unit, 0});
    icon(root, "heart", 26 * unit).on(kTopRight, Vec2(10 * unit));
    return {root, *creature};
}

} // namespace Scenes
