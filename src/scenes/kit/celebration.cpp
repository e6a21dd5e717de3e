/*
 * Builds the show for a big moment from turning rays, flying paper, a throbbing icon and a sound.
 * `Confetti` rolls all its scraps once when it is made, and notes the time whenever it is enabled.
 * Each draw then works out every scrap's place from the age alone, so nothing is carried from
 * frame to frame and showing it again replays the same burst. `prize` puts the parts together in
 * one popup row.
 */
#include "scenes/kit/celebration.h"

#include "common/ui/small_parts.h"
#include "engine/core/time.h"
#include "engine/ui/brush.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/press.h"

#include <random>

namespace Scenes {

namespace {

class Confetti : public Ui::Element {
public:
    // The count is also the seed, so equal counts give the same pattern, with `reach` scaling only
    // how far it flies.
    Confetti(int count, float reach) {
        // A generator of its own, so that decoration draws nothing from the game's chance.
        std::minstd_rand generator(static_cast<unsigned>(count));
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution(low, high)(generator);
        };
        for (int i = 0; i < count; ++i) {
            const float angle = glm::radians(between(0, 360));
            // The circle is squeezed sideways and shifted up, so more paper goes up than down.
            // With a reach of 190, a scrap's peak lies at most 133 to the side, 275.5 above and
            // 104.5 below the middle.
            const Vec2 way = Vec2(0.7F * std::cos(angle), std::sin(angle) + 0.45F) * between(0.2F, 1);
            _scraps.push_back({reach * way, between(90, 190), between(-7, 7), between(3, 6)});
        }
    }

    void onEnable() override { _start = Engine::Time::now(); }

    void draw(Ui::Brush& brush) override {
        constexpr std::array kColors{Theme::kCoral, Theme::kButter, Theme::kMint,
                                     Theme::kSky,   Theme::kLilac,  Theme::kWhite};
        constexpr float kDrag = 5;
        constexpr Vec2 kHalf{8, 5};
        const auto age = static_cast<float>(Engine::Time::now() - _start);
        // The share of the way to the peak that is done: quick at first, then braked. It is 0.39
        // after 0.1 seconds and 0.92 after 0.5.
        const float flown = 1 - std::exp(-kDrag * age);

        for (std::size_t i = 0; i < _scraps.size(); ++i) {
            const Scrap& scrap = _scraps[i];
            if (age >= scrap.seconds)
                continue;
            // The index shifts the phase, so that neighbouring scraps don't turn in step.
            const float turn = scrap.spin * age + static_cast<float>(i);
            // Sway and fall are also multiplied by `flown`, so every scrap starts exactly in the
            // middle and the fall takes over as the burst slows.
            const Vec2 at = scrap.peak * flown + Vec2(14 * std::sin(turn) * flown, -scrap.fall * age * flown);
            // Full size until a third of a second before its end, then shrinking to nothing, so
            // that no scrap vanishes at a stroke.
            const float size = Engine::clamp01(3 * (scrap.seconds - age));
            const Vec2 along = size * kHalf.x * Vec2(std::cos(turn), std::sin(turn));
            // It tumbles, and so is seen edge-on now and then.
            const Vec2 across = kHalf.y / kHalf.x * std::cos(1.7F * turn) * Vec2(-along.y, along.x);
            Engine::Quad quad{
                {at - along - across, at + along - across, at + along + across, at - along + across}};
            // The corners were reckoned in the box's own space, but the quad is drawn in screen
            // space.
            for (Vec2& corner : quad.corners)
                corner = brush.placement().toScreen(corner);
            quad.color = kColors[i % kColors.size()];
            brush.draw(quad);
        }
    }

private:
    struct Scrap {
        Vec2 peak;
        float fall, spin, seconds;
    };

    std::vector<Scrap> _scraps;
    double _start = 0;
};

} // namespace

Widget<Ui::Box> sunburst(Node parent, float size, Color color) {
    const auto root = popIn(group(parent, "Sunburst").size(size));
    // The signs of the two speeds differ, which makes the wheels turn against each other.
    spin(picture(root, "rays").size(size), 18)->color = color;
    spin(picture(root, "rays").size(0.75F * size), -26)->color = Theme::kWhite.withAlpha(0.6F);
    pulse(picture(root, "glow").size(0.4F * size))->color = color;
    return root;
}

Widget<Ui::Box> confetti(Node parent, int count, float reach) {
    const auto root = group(parent, "Confetti").fill();
    root.object().add<Confetti>(count, reach);
    return root;
}

Widget<Ui::Box> prize(Node parent, const std::string& name, const std::string& sound) {
    // The row takes only 150 of the popup's height, though the sunburst is 210 across and so
    // spills over its neighbours.
    const auto root = group(parent, "Prize").height(150);
    sunburst(root, 210);
    confetti(root, 36, 190);
    pulse(icon(root, name, 120));
    soundWhenShown(root, sound);
    return root;
}

void soundWhenShown(Node node, const std::string& sound) {
    auto& speaker = node.add<Kavo::Common::UI::UiSoundTriggerCpn>();
    speaker._trigOnEnable = true;
    speaker._audioClip = effect(sound);
}

} // namespace Scenes
