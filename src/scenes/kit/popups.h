#pragma once

#include "common/ui/popup.h"
#include "engine/ui/layout.h"
#include "scenes/kit/buttons.h"

namespace Scenes {

using Kavo::Common::UI::UiGrayScaleCpn, Kavo::Common::UI::UiPopupCpn;

struct PopupOptions {
    /// On a ribbon, whose text is the popup's `_txtTitle`.
    std::optional<std::string> title;
    Tone tone = Tone::Coral;
    float width = Theme::kPanelWidth;
    /// Without, it is as high as its children; `Theme::kTallPanel` is the most.
    std::optional<float> height;
    /// The cross on the lower edge, and the arrow to the left of it.
    std::optional<Press> close;
    std::optional<Press> back;
    /// Without, the dimmer beside the popup, which is made if there is none.
    Handle<UiGrayScaleCpn> dimmer;
};

struct PopupParts {
    Handle<Ui::Button> closeButton;
    Handle<Ui::Button> backButton;
};
using PopupWidget = Widget<UiPopupCpn, PopupParts>;

/// A hidden popup. Its children go down its panel, which takes no touch while it opens or closes.
PopupWidget popup(Node parent, std::string name, PopupOptions options = {});
/// A hidden popup that is an empty screen, which fades in and out. It has no dimmer, and stops no finger by
/// itself.
Widget<UiPopupCpn> sheet(Node parent, std::string name);

/// A paragraph that is the `_txtMsg` of the popup that it is in.
Widget<Ui::Text> message(Node parent, std::string text = {});

struct Choice {
    std::string text;
    Press press;
    /// Without, coral for the last choice and cream for the others.
    std::optional<Tone> tone;
    std::string icon;
};
using Choices = std::vector<Choice>;
/// "No" and "Yes", which answer so.
Choices noOrYes(std::string no = "No", std::string yes = "Yes");
/// One button, which answers yes.
Choices okay(std::string text = "OK");
/// A row of buttons; put the one that leads on last.
Widget<Ui::Layout> choices(Node parent, const Choices& list);

struct QuestionOptions {
    std::optional<std::string> title;
    Tone tone = Tone::Coral;
    /// One of content/ui/icons, above the message.
    std::string icon;
    std::string message;
    Choices choices = noOrYes();
    Handle<UiGrayScaleCpn> dimmer;
};
/// A narrow popup of a message and its answers. Its children go above the message.
Widget<UiPopupCpn> question(Node parent, std::string name, QuestionOptions options);

} // namespace Scenes
