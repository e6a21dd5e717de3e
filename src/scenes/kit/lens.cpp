/*
 * Boxes for camera screens, whose sizes follow the screen. Each hangs a pose on its box with
 * `animate`, which measures again every frame, so a change of screen or scale needs no other
 * notice.
 */
#include "scenes/kit/lens.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "media/screen_recorder.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

Widget<Ui::RawImage> sidewaysPicture(Node parent) {
    const auto frame = group(parent, "Sideways").size(Ui::Canvas::kDesignSize.y).at(kCenter);
    // Width and height change places: for an area of 1080 by 1920 the box is 1920 by 1080, which
    // covers the area once it is turned a quarter.
    animate(frame, [](SceneObject& object, float) {
        const Vec2 screen = Ui::Canvas::screenArea().size();
        Ui::Box::of(object).setSize({screen.y, screen.x});
    });
    const auto image = photo(frame).fill();
    image.add<Ui::AspectFitter>().mode = Ui::AspectFitter::Mode::CoverParent;
    return image;
}

Widget<Ui::Box> recordedSquare(Node parent, std::string name) {
    const auto square = group(parent, std::move(name)).size(1).at(kCenter);
    animate(square, [](SceneObject& object, float) {
        // The side is worked out from the screen's width, while boxes are measured in canvas
        // units, hence the division: 900 at a scale of 1.5 makes 600.
        const int side = Kavo::Common::Components::ScreenRecorder::sideFor(Engine::Screen::size().width);
        Ui::Box::of(object).setSize(Vec2(static_cast<float>(side) / Ui::Canvas::scale()));
    });
    return square;
}

Widget<Ui::Box> viewfinder(Node parent) {
    const auto square = recordedSquare(parent, "Viewfinder");
    skin(square, "viewfinder").fill(Ui::Insets::all(-12));
    return square;
}

} // namespace Scenes
