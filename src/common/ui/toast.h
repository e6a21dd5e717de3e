#pragma once

#include "common/ui/dimmers.h"
#include "engine/ui/text.h"

namespace Kavo::Common::UI {

/// A short text that plays its animator's state "StartUp" once and hides itself.
class UiToastCpn : public Engine::Component {
public:
    /// Ends when the toast is hidden. Without `msg` it shows the text that it has.
    Engine::Routine ShowEnum(std::optional<std::string> msg,
                             Engine::Handle<UiGrayScaleCpn> ext_gray_cmp = {});
    void Show(std::optional<std::string> msg, Engine::Handle<UiGrayScaleCpn> ext_gray_cmp = {});

    // Either may be empty.
    Engine::Handle<UiGrayScaleCpn> _grayCmp;
    Engine::Handle<Engine::Ui::Text> _txtMsg;
};

} // namespace Kavo::Common::UI
