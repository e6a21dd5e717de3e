#pragma once

#include "scenes/kit/buttons.h"

namespace Scenes {

struct CounterParts {
    Handle<Ui::Button> addButton;
};
/// A number on a cream pill that one of content/ui/icons overlaps. With `add` it ends in a plus button named
/// "Add".
Widget<Ui::Text, CounterParts> counter(Node parent, const std::string& icon, std::optional<Press> add = {});

/// An icon and a number side by side, as a price or a reward.
Widget<Ui::Text> amount(Node parent, const std::string& icon, std::string text = "0",
                        TextLook look = Theme::kHeading);

/// A bar in a groove, as wide as there is room. Set the bar's `fillAmount`, or scale it in x.
Widget<Ui::Image> gauge(Node parent, Color color = Theme::kButter);

/// A word or a number on a berry pill, on the top right corner of its parent.
Widget<Ui::Text> badge(Node parent, std::string text);

} // namespace Scenes
