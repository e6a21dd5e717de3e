/*
 * Builds the controls that take a value: slider, switch, text field and tab. Slider and field join
 * an interface component to one that passes the result on to the receiver in `press`, while the
 * switch and the tab are plain buttons. A tab doesn't keep its own state but reads it from its
 * page on every frame, so it stays right whoever shows or hides that page.
 */
#include "scenes/kit/inputs.h"

#include "scenes/kit/labels.h"
#include "scenes/kit/meters.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"

namespace Scenes {

using Kavo::Common::UI::SliderEx;

Widget<SliderEx> slider(Node parent, std::string name, const Press& press, Color color) {
    constexpr float kKnob = 38;
    const Node root = group(parent, std::move(name)).height(Theme::kRowHeight);
    const auto bar = gauge(root, color).at(kCenter, {kKnob / 4, 0});
    // Half a knob, 19, is kept free at either end, so that a knob centred on an end of the track
    // stays within the root.
    const Node track = group(root, "Track").fill({kKnob / 2, 0, kKnob / 2, 0});
    const auto knob = group(track, "Knob").size(kKnob);
    pillSkin(knob, Tone::Cream, kKnob);

    auto& made = root.add<SliderEx>();
    made.fill = bar->box();
    made.knob = knob;
    // Without a message the slider still moves, but nothing is sent.
    if (press.message)
        addTrigger<Kavo::Pomu::App::Common::SliderTrigCpn>(root, press, "");
    return {root, made};
}

Widget<Ui::Button> toggle(Node parent, std::string name, const Press& press) {
    return pressable(picture(parent, "switch_off").named(std::move(name)), press);
}

Widget<InputFieldCpn> field(Node parent, std::string name, const Press& press, FieldOptions options) {
    // The 46 on the right keeps the writing clear of the pencil. Hint and typed text share these
    // insets, so the text begins where the hint stood.
    constexpr Ui::Insets kWriting{16, 5, 46, 2};
    const Node root = group(parent, std::move(name)).height(Theme::kRowHeight + 4);
    skin(root, "field");
    icon(root, "pencil", 32).at(kRight, {10, -1});

    auto& input = root.add<Ui::InputField>();
    input.characterLimit = options.limit;
    input.placeholder =
        label(root, std::move(options.hint), {.align = kLeft, .color = Theme::kSand}).fill(kWriting);
    input.label = label(root, "", {.align = kLeft}).fill(kWriting);

    auto& trigger = root.add<InputFieldCpn>();
    // A message is required here, unlike for the slider: `value()` fails without one.
    trigger._msgType = press.message.value();
    trigger._ctrl = press.receiver;
    input.onEndEdit.connect(trigger, [&trigger](const std::string&) { trigger.EndEdit(); });
    return {root, trigger};
}

ButtonWidget tab(Node parent, const std::string& text, const Press& press, Handle<SceneObject> page,
                 std::string icon) {
    const auto pill = button(parent, text, press.sounding(press.sound.value_or("page")),
                             {.tone = Tone::Cream, .bulk = Bulk::Small, .icon = std::move(icon)});
    // The lit picture is the "small" cut because a small pill is 45 high and `pillSkin` chose that
    // cut and its scale; another bulk would need another picture. A missing page counts as not
    // active, and only the page's own switch is looked at, not its parents'.
    animate(pill, [face = pill->face, unlit = pill->face->sprite, lit = sprite("buttons/butter_small"),
                   page](SceneObject&, float) { face->sprite = page && page->activeSelf() ? lit : unlit; });
    return pill.grow();
}

} // namespace Scenes
