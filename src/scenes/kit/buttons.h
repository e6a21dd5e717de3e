#pragma once

#include "engine/ui/text.h"
#include "scenes/kit/press.h"

namespace Scenes {

/// Pills are 45, 58, 75 and 75 high; round buttons 48, 64, 78 and 106 across.
enum class Bulk { Small, Medium, Large, Huge };

struct ButtonOptions {
    Tone tone = Tone::Coral;
    Bulk bulk = Bulk::Medium;
    /// One of content/ui/icons, before the text.
    std::string icon;
};

struct ButtonParts {
    Handle<Ui::Text> text;
    Handle<Ui::Image> symbol;
    /// Only a collectable tile has one.
    Handle<Ui::Image> question;
};
using ButtonWidget = Widget<Ui::Button, ButtonParts>;

/// A pill, named after its text and wide enough for it. More can be put after the text, such as a price: then
/// give it a width.
ButtonWidget button(Node parent, const std::string& text, const Press& press, ButtonOptions options = {});

struct RoundOptions {
    Tone tone = Tone::Cream;
    Bulk bulk = Bulk::Medium;
    /// A word across its foot.
    std::string caption;
};

/// A disc with one of content/ui/icons, named after its caption or else its icon.
ButtonWidget roundButton(Node parent, const std::string& icon, const Press& press, RoundOptions options = {});
/// The coral cross, named "Close".
ButtonWidget closeButton(Node parent, const Press& press);
/// The turning arrow, named "Back".
ButtonWidget backButton(Node parent, const Press& press);
/// Unseen, and fills its parent.
Widget<Ui::Button> tapArea(Node parent, std::string name, const Press& press);

/// For the kit: as the pictures' files spell it.
std::string toneName(Tone tone);
/// For the kit: the pill's picture over all of its parent, which is `height` high.
Widget<Ui::Image> pillSkin(Node parent, Tone tone, float height);

} // namespace Scenes
