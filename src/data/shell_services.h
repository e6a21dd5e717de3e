#pragma once

#include "data/message_code.h"
#include "engine/core/callback.h"
#include "engine/routine/routine.h"

#include <optional>
#include <string>

namespace Kavo::Pomu::App {

/// What the server calls need of the shell. None of the popups has a dimmer.
class ShellServices {
public:
    virtual ~ShellServices() = default;

    /// The error popup, until it is answered: yes runs `retry`, any other answer `cancel`.
    virtual Engine::Routine showErrorPopup(std::optional<std::string> title, std::string message,
                                           Engine::Action retry, Engine::Action cancel) = 0;
    /// The alert with one button, until it has closed. Its text is `message`, or else that of `code`.
    virtual Engine::Routine showAlert(MessageCode code, std::optional<std::string> message) = 0;
    /// Empties the loading bar, which then expects no downloads.
    virtual void resetLoadingBar() = 0;
    /// Changes to the title scene, without fading in afterwards.
    virtual void changeToTitle() = 0;
};

} // namespace Kavo::Pomu::App
