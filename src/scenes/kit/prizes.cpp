/*
 * Builds the picture of a prize from layered icons with endless motions, and gives a node a sound
 * that plays whenever it is enabled.
 */
#include "scenes/kit/prizes.h"

#include "common/ui/small_parts.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/press.h"

namespace Scenes {

Widget<Ui::Box> prize(Node parent, const std::string& name, const std::string& sound) {
    constexpr Vec2 kTwinkles[] = {{-92, 38}, {96, 46}, {-74, -44}, {84, -32}};
    const auto root = group(parent, "Prize").height(150);
    spin(picture(root, "rays").size(190), 14)->color = Theme::kButter;
    pulse(icon(root, name, 120));
    // The period grows before each use, giving 1.07, 1.24, 1.41 and 1.58, so the twinkles do not
    // throb in step.
    for (float period = 0.9F; const Vec2 place : kTwinkles)
        pulse(icon(root, "sparkle", 30).at(kCenter, place), 0.3F, period += 0.17F)->color = Theme::kButter;
    soundWhenShown(root, sound);
    return root;
}

void soundWhenShown(Node node, const std::string& sound) {
    auto& speaker = node.add<Kavo::Common::UI::UiSoundTriggerCpn>();
    speaker._trigOnEnable = true;
    speaker._audioClip = effect(sound);
}

} // namespace Scenes
