#pragma once

#include "common/game/game_entity.h"
#include "common/ui/popup.h"
#include "shell/msg_type.h"

// The steps that the screens' state routines have in common.

namespace Kavo::Pomu::App {

/// The first message of the entity's local queue that has one of these ids. Those before it are used up.
std::optional<Kavo::Common::Game::GameMsg> takeMsg(Kavo::Common::Game::GameEntity& entity,
                                                   std::initializer_list<MsgType> ids);
/// Ends once the entity has been sent that message, using up all others.
Engine::Routine waitForMsg(Kavo::Common::Game::GameEntity* entity, MsgType id);

/// Opens the popup, waits for its answer, and ends when it has closed again.
Engine::Routine ask(Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup, Engine::Reply<int> answer);
/// The same for a notice, whose answer does not matter.
Engine::Routine tell(Engine::Handle<Kavo::Common::UI::UiPopupCpn> popup);

} // namespace Kavo::Pomu::App
