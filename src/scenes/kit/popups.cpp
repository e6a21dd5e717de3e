/*
 * Builds windows that open over a screen, with the texts and answers in them. A popup is a root,
 * hidden at first, that carries the animator and the `UiPopupCpn`, and a window inside it that the
 * motion fades and scales. `question` is put together from the other functions, top to bottom:
 * popup, icon, message, choices. `message` looks upward for the `UiPopupCpn`, so it can only be
 * used inside a popup that has been made.
 */
#include "scenes/kit/popups.h"

#include "engine/animation/animator.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

namespace Scenes {

namespace {

/// Windows sit below the middle, clear of the banner and the header.
constexpr float kDrop = 56;

/// "Open" and "Close" for a window, which grows from `smallest`.
Engine::AnimationGraph windowMotion(Node window, float smallest) {
    const Handle<Ui::Group> fade = window.add<Ui::Group>();
    // Sets everything that the two clips change, so neither depends on where the other stopped.
    // From a `smallest` of 0.85, a growth of 0.5 gives a scale of 0.925.
    const auto pose = [fade, smallest](float alpha, float growth, bool isSettled) {
        fade->alpha = alpha;
        // The window takes presses only once it is fully open, and none while it closes, so a
        // window on its way out is not answered again.
        fade->blocksPointer = isSettled;
        fade->transform().setLocalScale(Engine::Vec3(smallest + (1 - smallest) * growth));
    };
    // The fade is done after a third of the time. The growth goes on to about 1.1, which from 0.85
    // is a scale of about 1.015, and settles at 1.
    const auto open = [pose](SceneObject&, float t) { pose(Engine::clamp01(3 * t), overshoot(t), t >= 1); };
    // Starts slowly and quickens: halfway through, both values are still 0.75.
    const auto close = [pose](SceneObject&, float t) { pose(1 - t * t, 1 - t * t, false); };
    return {.states = {{.name = "Open", .clip = {Theme::kOpenSeconds, open}},
                       {.name = "Close", .clip = {Theme::kCloseSeconds, close}}}};
}

Widget<UiPopupCpn> makePopup(Node root, Node window, float smallest) {
    root.add<Engine::Animator>().setGraph(windowMotion(window, smallest));
    // The node pairs the root, which is the popup's own object, with the window, where children
    // go.
    return {{root.object(), window.object()}, root.add<UiPopupCpn>()};
}

} // namespace

PopupWidget popup(Node parent, std::string name, PopupOptions options) {
    // A dimmer in the options goes before the one found from the parent.
    const Handle<UiGrayScaleCpn> shade = options.dimmer ? options.dimmer : dimmerOf(parent);
    const Node root = wash(parent, Theme::kClear).named(std::move(name)).hidden();
    // A window of fixed height sits the whole 56 below the middle; one that is as high as its
    // children sits 28 below.
    const auto window =
        panel(root, options.width, options.height).at(kCenter, {0, options.height ? -kDrop : -kDrop / 2});
    const auto widget = makePopup(root, window, 0.85F);
    widget->_grayCnp = shade;

    if (options.title) {
        // The ribbon lies over the top edge, so the children start lower to stay clear of it.
        window->padding.top = 50;
        widget->_txtTitle = ribbon(window, *options.title, options.tone).on(kTop, {0, 3});
    }
    PopupParts parts;
    if (options.close)
        parts.closeButton = closeButton(window, *options.close).on(kBottom);
    if (options.back)
        parts.backButton = backButton(window, *options.back).on(kBottomLeft, {64, 0});
    // Both buttons sit on the bottom edge, and the children have to end above them.
    if (options.close || options.back)
        window->padding.bottom = 48;
    return {widget, *widget, parts};
}

Widget<UiPopupCpn> sheet(Node parent, std::string name) {
    const Node root = group(parent, std::move(name)).hidden();
    // With a smallest scale of 1 the growth is multiplied by 0, so a sheet fades but keeps its
    // size.
    return makePopup(root, group(root, "Sheet"), 1);
}

Widget<Ui::Text> message(Node parent, std::string text) {
    const auto widget = paragraph(parent, std::move(text)).named("Message");
    // A second message in the same popup would take this place from the first.
    Handle(widget.object().getInParents<UiPopupCpn>())->_txtMsg = widget;
    return widget;
}

// The order matters: "no" stands first, and "yes" comes last, where `choices` gives it the coral
// tone.
Choices noOrYes(std::string no, std::string yes) {
    return {{std::move(no), answer(kNo)}, {std::move(yes), answer(kYes)}};
}

Choices okay(std::string text) {
    return {{std::move(text), answer(kYes)}};
}

Widget<Ui::Layout> choices(Node parent, const Choices& list) {
    const auto line = row(parent, {.align = kBottom}).named("Choices").height(66);
    for (const Choice& choice : list) {
        // The last choice is known by its address, so the loop must go by reference; a copy would
        // never match.
        const Tone tone = choice.tone.value_or(&choice == &list.back() ? Tone::Coral : Tone::Cream);
        const Bulk bulk = list.size() > 2 ? Bulk::Small : Bulk::Medium;
        const auto pill = button(line, choice.text, choice.press, {tone, bulk, choice.icon});
        // They share the row in proportion to their texts.
        if (list.size() > 1)
            pill.grow(pill.box().sizeDelta().x);
    }
    return line;
}

Widget<UiPopupCpn> question(Node parent, std::string name, QuestionOptions options) {
    const auto widget = popup(parent, std::move(name),
                              {.title = options.title,
                               .tone = options.tone,
                               .width = Theme::kQuestionWidth,
                               .dimmer = options.dimmer});
    // Made before the message, so that it stands above it, and made even when there is no icon.
    const Node exhibit = stack(widget);
    if (!options.icon.empty())
        icon(exhibit, options.icon, 84);
    message(widget, std::move(options.message));
    choices(widget, options.choices);
    // The same popup, but with the exhibit as the place for children: what a caller adds lands
    // above the message and not below the buttons.
    return {{widget.object(), exhibit.object()}, *widget};
}

} // namespace Scenes
