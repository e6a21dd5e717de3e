/*
 * Builds the kit's buttons as two nested nodes: a root that holds the place in the layout, and a
 * "Face" within it that carries the skin. Pills and discs both start in `blank`, which makes a
 * square root, hands both nodes to `pressable` and skins the face; text, icon and caption are then
 * put on the returned widget. A pill is widened last, once its text has been measured. The close
 * and back buttons are round buttons with a fixed icon, tone and name, while `tapArea` leaves out
 * the skin.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

namespace {

// The first row of fields serves pills, the second round buttons, so one `Bulk` sizes both shapes.
struct Measures {
    float height, leastWidth, text, icon;
    float diameter, roundIcon, caption;
};

// The enumerator is the index, so the rows must stay in the order of `Bulk`, and a new bulk needs
// a row at its own place. Medium is row 1: a pill 58 high or a disc 64 across.
const Measures& measuresOf(Bulk bulk) {
    static constexpr Measures kMeasures[] = {{45, 110, 17, 32, 48, 34, 13},
                                             {58, 160, 22, 40, 64, 48, 14},
                                             {75, 240, 28, 52, 78, 64, 16},
                                             {75, 280, 36, 56, 106, 52, 20}};
    return kMeasures[static_cast<int>(bulk)];
}

/// A button's lip lifts what is on it by half of this.
float lipOf(float height) {
    // Whole units only: a pill of 58 gets 6, a disc of 106 gets 11.
    return std::round(height / 10);
}

Widget<Ui::Button> blank(Node parent, std::string name, const Press& press, Tone tone, float height) {
    const Node root = group(parent, std::move(name)).size(height);
    const Node face = group(root, "Face");
    const auto widget = pressable({root.object(), face.object()}, press);
    widget->face = pillSkin(face, tone, height);
    return widget;
}

} // namespace

std::string toneName(Tone tone) {
    constexpr std::array kNames{"coral", "cream", "mint", "butter", "sky", "lilac"};
    return kNames.at(static_cast<std::size_t>(tone));
}

Widget<Ui::Image> pillSkin(Node parent, Tone tone, float height) {
    // Each is drawn at a few sizes, so that its outline stays about as thick. It has room around it for its
    // shadow.
    constexpr Vec2 kSurround{2, 4};
    // Only coral uses the huge cut. At 106 high, coral takes "buttons/coral_huge" but cream takes
    // "buttons/cream_large", scaled up further.
    const bool isHuge = height > 90 && tone == Tone::Coral;
    const char* cut = isHuge ? "_huge" : height > 68 ? "_large" : height > 52 ? "_medium" : "_small";
    const auto image = skin(parent, "buttons/" + toneName(tone) + cut);
    // The picture's height without its surround is what must come out as `height`. A picture 66
    // high has 58 between its surrounds, so a 58 high pill shows it at scale 1. The negative
    // insets below then let the scaled surround hang out over the parent's edges.
    image->sliceScale = height / (image->sprite->size().y - 2 * kSurround.y);
    const Vec2 out = -kSurround * image->sliceScale;
    return image.fill({out.x, out.y, out.x, out.y});
}

ButtonWidget button(Node parent, const std::string& text, const Press& press, ButtonOptions options) {
    constexpr float kIconGap = 6;
    const Measures& measures = measuresOf(options.bulk);
    const auto widget = blank(parent, text, press, options.tone, measures.height);
    lineUp(widget.content(), Ui::Layout::Kind::Row,
           {.gap = kIconGap, .padding = {.bottom = lipOf(measures.height)}});

    ButtonParts parts;
    // The width adds up from 0.8 of the height for the round ends, the icon with its gap, and the
    // text. A medium pill with an icon and a text 100 wide gets 46.4 + 46 + 100 = 192.4, which is
    // over its least width of 160. It is worked out once, from the text given here.
    float width = measures.height * 0.8F;
    if (!options.icon.empty()) {
        parts.symbol = icon(widget, options.icon, measures.icon);
        width += measures.icon + kIconGap;
    }
    // Ink reads on cream without an edge; white on the other tones gets one that thickens with the
    // text, about 2.7 at size 22.
    const TextLook look = options.tone == Tone::Cream
                              ? TextLook{measures.text, Theme::kInk}
                              : TextLook{measures.text, Theme::kWhite, 1.5F + measures.text / 18};
    parts.text = word(widget, text, {.look = look});
    width += std::ceil(parts.text->preferredSize().x);
    paleWhileLocked(widget, measures.height / 2);
    return ButtonWidget(widget, *widget, parts).width(std::max(width, measures.leastWidth));
}

ButtonWidget roundButton(Node parent, const std::string& name, const Press& press, RoundOptions options) {
    const Measures& measures = measuresOf(options.bulk);
    const bool hasCaption = !options.caption.empty();
    const auto widget =
        blank(parent, hasCaption ? options.caption : name, press, options.tone, measures.diameter);

    // A huge button has room for its caption on the face; on the others it hangs over the rim.
    const bool isInside = hasCaption && options.bulk == Bulk::Huge;
    // The lift is a share of the lip. A medium disc has a lip of 6, so its icon rises 2.4, or 4.8
    // above a caption on the rim. A huge one with a caption has a lip of 11 and rises 18.7, to
    // clear the words on its face.
    const float lift = lipOf(measures.diameter) * (isInside ? 1.7F : hasCaption ? 0.8F : 0.4F);
    ButtonParts parts;
    parts.symbol =
        icon(widget, name, measures.roundIcon * (hasCaption && !isInside ? 0.8F : 1)).at(kCenter, {0, lift});
    if (hasCaption) {
        TextLook look = Theme::kOverlay;
        look.size = measures.caption;
        parts.text = word(widget, options.caption, {.look = look}).on(kBottom, {0, isInside ? 35 : 3});
    }
    paleWhileLocked(widget, measures.diameter / 2);
    return {widget, *widget, parts};
}

ButtonWidget closeButton(Node parent, const Press& press) {
    // "back" is only the default sound; one that the caller has set wins. The new name replaces
    // "close", which `roundButton` took from the icon.
    return roundButton(parent, "close", press.sounding(press.sound.value_or("back")), {.tone = Tone::Coral})
        .named("Close");
}

ButtonWidget backButton(Node parent, const Press& press) {
    return roundButton(parent, "back", press.sounding(press.sound.value_or("back")), {.tone = Tone::Butter})
        .named("Back");
}

Widget<Ui::Button> tapArea(Node parent, std::string name, const Press& press) {
    const Node root = group(parent, std::move(name)).fill();
    // What sinks is an empty face, so that the area itself keeps still.
    const auto widget = pressable({root.object(), group(root, "Face").object()}, press);
    // Wrapped anew around the root, so that what a caller puts in the area lands beside the empty
    // face and not on it.
    return {root, *widget};
}

} // namespace Scenes
