/*
 * Small readouts: a ground or an icon with a text or a bar on it. Each gives back its outer node
 * for placing and, as the handle, the part that changes, so a caller can set the value without
 * knowing the nodes between.
 */
#include "scenes/kit/meters.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

Widget<Ui::Text, CounterParts> counter(Node parent, const std::string& name, std::optional<Press> add) {
    constexpr float kHeight = 45;
    const Node root = group(parent, "Counter").size(add ? 220 : 172, kHeight);
    // The 20 left free make room for the icon, which at 70 is larger than the pill is high and
    // sticks out of its left end.
    const Node pill = group(root, "Pill").fill({.left = 20});
    pillSkin(pill, Tone::Cream, kHeight);
    icon(pill, name, 70).on(kLeft, {7, 1});
    // The number is aligned to the right, so with a plus button its inset grows from 20 to 52 to
    // keep it from running underneath.
    const auto number =
        label(pill, "0", {.look = Theme::kHeading, .align = kRight}).fill({36, 0, add ? 52.0F : 20.0F, 4});

    CounterParts parts;
    if (add) {
        parts.addButton = roundButton(pill, "plus", *add, {.tone = Tone::Mint, .bulk = Bulk::Small})
                              .named("Add")
                              .at(kRight, {-2, 0});
    }
    return {root, *number, parts};
}

Widget<Ui::Text> amount(Node parent, const std::string& name, std::string text, TextLook look) {
    const float side = std::round(look.size * 1.9F);
    const Node root = group(parent, "Amount").height(side);
    icon(root, name, side).at(kLeft);
    const auto number = label(root, std::move(text), {.look = look}).fill({.left = side});
    hugText(root, *number, side + 8 + 2 * look.edge, side, Theme::kQuestionWidth);
    return {root, *number};
}

Widget<Ui::Image> gauge(Node parent, Color color) {
    const Node groove = group(parent, "Gauge").height(22);
    skin(groove, "groove");
    const Node channel = group(groove, "Channel").fill(Ui::Insets::all(3));
    const auto bar = skin(channel, "groove_fill", color).named("Bar");
    // With its pivot on the left, a bar scaled in x keeps its left end in place: 0.25 shows the
    // first quarter.
    bar.box().setPivot(kLeft).fill();
    return {groove, *bar};
}

Widget<Ui::Text> badge(Node parent, std::string text) {
    const auto pill = group(parent, "Badge").height(30);
    skin(pill, "badge");
    const auto shown = label(pill, std::move(text), {.look = {14, Theme::kWhite}}).fill();
    hugText(pill, *shown, 22, 32, Theme::kQuestionWidth);
    // The width is read after `hugText`, which fits the pill to its text. A third of it goes into
    // the shift, so a pill 60 wide is moved by 20.
    return {pill.on(kTopRight, {pill.box().sizeDelta().x / 3, 5}), *shown};
}

} // namespace Scenes
