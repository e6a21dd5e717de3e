/*
 * Builds what lies over a screen: the toast and its gloss, the fader, the waiting cover and the
 * small loading spinner. The toast and the waiting cover get canvases of their own through
 * `frontLayer`, at 2 and 1 above the canvas around their parent, so a toast stays readable over a
 * waiting cover. Each builder returns its root paired with the component that controllers use.
 * `gloss` needs a finished toast, as it watches that toast's text.
 */
#include "scenes/kit/covers.h"

#include "engine/animation/animator.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/stage.h"

namespace Scenes {

using namespace Kavo::Common::UI;

namespace {

/// A hidden layer over everything else in its canvas, also over a popup that a blur dimmer has moved to the
/// top.
Node frontLayer(Node parent, std::string name, int order) {
    // The order is relative to the nearest canvas, which is dereferenced here, so `parent` must
    // already lie in one.
    const Handle outer = parent.content().getInParents<Ui::Canvas>();
    return canvas(parent, std::move(name), frontCameraOf(*outer), outer->order + order).hidden();
}

} // namespace

Widget<UiToastCpn> toast(Node parent, std::string name, std::string text) {
    constexpr float kHeight = 54;
    constexpr float kLineHeight = 24;
    constexpr float kRise = 28;
    const Node root = frontLayer(parent, std::move(name), 2);
    const Node slide = group(root, "Slide");
    const auto pill = group(slide, "Pill").height(kHeight);
    pillSkin(pill, Tone::Cream, kHeight);
    const auto line = label(pill, std::move(text)).fill({22, 0, 22, 5});
    // The text plus 60, but at least 200 and at most a panel's width.
    hugText(pill, *line, 60, 200, Theme::kPanelWidth);
    pill.at(kCenter, {0, -260});

    const Handle<Ui::Group> fade = slide.add<Ui::Group>();
    const auto pose = [fade, pill, line](SceneObject&, float progress) {
        // The text can change after building, so the line breaks are counted anew in each pose.
        // One break gives 54 + 24 = 78.
        pill.height(kHeight + kLineHeight * static_cast<float>(std::ranges::count(line->text(), '\n')));
        // `in` climbs from 0 to 1 during the first `kOpenSeconds`, and `out` drops from 1 to 0
        // during the last. If a toast took 2 seconds and opening 0.2, a progress of 0.05 would be
        // 0.1 seconds, and `in` 0.5.
        const float in = Engine::clamp01(progress * Theme::kToastSeconds / Theme::kOpenSeconds);
        const float out = Engine::clamp01((1 - progress) * Theme::kToastSeconds / Theme::kOpenSeconds);
        // Doubled, so that it is opaque halfway through the slide; `out` takes over at the end and
        // keeps the result within 1.
        fade->alpha = std::min(2 * in, out);
        // The offset is 0 once `overshoot(in)` is 1, and a value above that carries the pill past
        // its resting place.
        fade->box().setAnchoredPosition({0, kRise * (overshoot(in) - 1)});
    };
    root.add<Engine::Animator>().setGraph(
        {.states = {{.name = "StartUp", .clip = {Theme::kToastSeconds, pose}}}});
    auto& made = root.add<UiToastCpn>();
    made._txtMsg = line;
    return {{root.object(), pill.object()}, made};
}

void gloss(const Widget<UiToastCpn>& toast, std::string text, std::string meaning) {
    const Node place = group(toast, "Gloss").fill();
    const auto tag = group(place, "Tag").height(34).hidden();
    skin(tag, "plate", Theme::kInk, 0.7F);
    hugText(tag, *label(tag, std::move(meaning), {.color = Theme::kWhite}).fill(), 36, 100,
            Theme::kPanelWidth);
    const Handle<SceneObject> caption = tag.on(kTop, {0, -13});
    // The check runs on the place, which is not hidden, and switches only the tag. It needs the
    // exact text, so a toast can carry several glosses, each for its own message.
    animate(place, [caption, shown = toast->_txtMsg, text = std::move(text)](SceneObject&, float) {
        caption->setActive(shown->text() == text);
    });
}

Widget<FadeCpn> fader(Node parent) {
    const Node root = wash(parent, Theme::kClear).named("Fader").hidden();
    // On the root, so that its alpha also covers the wallpaper and whatever else is put in.
    root.add<Ui::Group>();
    wallpaper(root, "cover");
    return {root, root.add<FadeCpn>()};
}

Widget<UiWaitingCpn> waitingCover(Node parent) {
    const Node root = frontLayer(parent, "WaitingCover", 1);
    wash(root, Theme::kDimmer.withAlpha(0.2F));
    return {root, root.add<UiWaitingCpn>()};
}

Widget<UiPopupCpn> lightLoadingCover(Node parent) {
    const auto cover = sheet(parent, "LightLoading");
    const auto disc = picture(cover, "disc").size(68).at(kBottomLeft, Vec2(Theme::kMargin));
    disc->color = Theme::kCream.withAlpha(0.9F);
    // A child of the disc, 60 within 68, which leaves a rim of 4 around it.
    spin(picture(disc, "spinner").size(60));
    return cover;
}

} // namespace Scenes
