#pragma once

#include "common/ui/popup.h"
#include "shell/messages.h"

// The steps that the screens' state routines have in common.

namespace Kavo::Pomu::App {

/// The downloads that the loading bar expects of a screen's scene.
inline constexpr int kExpectedDownloads = 5;

/// Ends once the entity has been sent that message, using up all others.
Engine::Routine waitForMsg(Kavo::Common::Game::GameEntity* entity, MsgType id);

/// The `no` of the control that sent the message: for a list's button, its row.
int senderNo(const Kavo::Common::Game::GameMsg& msg);

/// Runs a server call with the shell's light loading cover up.
Engine::Routine withLightLoading(Engine::Routine call);

/// Changes to a scene that fades itself in.
void changeScene(const std::string& bundle, const std::string& scene);

/// Opens the popup, waits for its answer, and ends when it has closed again.
Engine::Routine ask(Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup, Engine::Reply<int> answer);
/// The same for a notice, whose answer does not matter.
Engine::Routine tell(Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup);

} // namespace Kavo::Pomu::App
