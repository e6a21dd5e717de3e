/*
 * Makes the grounds that other widgets sit on. Most are a `row`, `column` or `stack` whose padding
 * keeps its children off the border, with a `skin` behind them; the layout is what comes back, so
 * callers add children straight to it. The ribbon and the showcase give back their text and their
 * picture instead.
 */
#include "scenes/kit/panels.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

Widget<Ui::Layout> panel(Node parent, float width, std::optional<float> height) {
    const LineOptions lines{.padding = {26, 30, 26, 36}};
    // A stack would take its height from its children, so a given height needs a column.
    const auto widget = height ? column(parent, lines).height(*height) : stack(parent, lines);
    // The picture reaches past the box, by 2 on three sides and 14 below, and so takes no room
    // from the children.
    const auto ground = skin(widget, "panel").fill({-2, -2, -2, -14});
    ground->mode = Ui::Image::Mode::Tiled;
    // `skin` lets fingers through, so this is what keeps a press on the panel from reaching things
    // behind it.
    ground->blocksPointer = true;
    return widget.named("Panel").width(width);
}

Widget<Ui::Text> ribbon(Node parent, std::string title, Tone tone) {
    constexpr float kTail = 46;
    const Node band = group(parent, "Ribbon").height(66);
    skin(band, "ribbons/" + toneName(tone));
    const auto text = label(band, std::move(title), {.look = Theme::kTitle}).fill({kTail, 4, kTail, 12});
    if (tone == Tone::Cream) {
        text->color = Theme::kInk;
        text->style.outline = 0;
    }
    // The tails that the text's insets keep free are counted in here, 2 * 46 + 28 = 120 in all, or
    // the band would be too narrow for its title.
    hugText(band, *text, 2 * kTail + 28, 268, Theme::kQuestionWidth);
    return {band, *text};
}

Widget<Ui::Layout> plate(Node parent, Color ground) {
    const auto widget = row(parent, {.gap = 10, .padding = {14, 0, 14, 0}}).named("Plate").height(58);
    skin(widget, "plate", ground, 0.85F);
    return widget;
}

Widget<Ui::Layout> card(Node parent) {
    const auto widget = row(parent, {.gap = 10, .padding = {14, 8, 14, 14}}).named("Card").height(kFill);
    skin(widget, "tile");
    return widget;
}

Widget<Ui::Image, ShowcaseParts> showcase(Node parent, float size) {
    const auto ground = picture(parent, "card").named("Showcase").size(size);
    // The frame grows with the square: a size of 160 leaves 10 on each side.
    return {ground, *portrait(ground).fill(Ui::Insets::all(size / 16)), {.ground = ground}};
}

Widget<Ui::Layout> balloon(Node parent, float width, Vec2 tail) {
    const auto widget = stack(parent, {.gap = 8, .padding = {24, 18, 24, 18}}).named("Balloon").width(width);
    skin(widget, "balloon").fill({-2, -2, -2, -6});
    // Only y decides whether there is a tail; an x off the centre does not bring one by itself.
    if (tail.y != kCenter.y) {
        // It overlaps the outline, and so opens it.
        const auto tip = picture(widget, "balloon_tail").on(tail, {0, -6.5F});
        // The picture points down, so at the top edge it is turned half round.
        if (tail.y == kTop.y)
            tip->transform().setLocalRotation(Engine::rotationAbout({0, 0, 1}, 180));
    }
    return widget;
}

} // namespace Scenes
