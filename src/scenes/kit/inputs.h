#pragma once

#include "common/ui/small_parts.h"
#include "engine/ui/input_field.h"
#include "scenes/kit/buttons.h"

namespace Scenes {

using Kavo::Pomu::App::Common::InputFieldCpn;

/// From 0 to 1, as wide as there is room. Given a `send`, it has a `SliderTrigCpn`.
Widget<Kavo::Common::UI::SliderEx> slider(Node parent, std::string name, const Press& press = {},
                                          Color color = Theme::kMint);

/// A switch. Its controller shows the state by giving the button's image `sprite("switch_on")` or
/// "switch_off".
Widget<Ui::Button> toggle(Node parent, std::string name, const Press& press);

struct FieldOptions {
    /// Shown while it is empty.
    std::string hint;
    /// In characters; 0 for none.
    std::size_t limit = 0;
};
/// A line to type in, with a pencil, as wide as there is room. `press` is a `send`, for the end of an edit.
Widget<InputFieldCpn> field(Node parent, std::string name, const Press& press, FieldOptions options = {});

/// A small pill for a row of tabs, which shares that row with the others. It is lit while `page` is active.
ButtonWidget tab(Node parent, const std::string& text, const Press& press, Handle<SceneObject> page,
                 std::string icon = {});

} // namespace Scenes
