#include "screens/flow.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using Kavo::Common::Game::GameEntity, Kavo::Common::Game::GameMsg, Kavo::Common::UI::UiPopupCpn;

Routine waitForMsg(GameEntity* entity, MsgType id) {
    while (!takeMsg(*entity, {id}))
        co_await NextFrame{};
}

Routine ask(Handle<UiPopupCpn> popup, Reply<int> answer) {
    co_await popup->OpenEnum({}, {}, answer);
    co_await popup->CloseEnum();
}

Routine tell(Handle<UiPopupCpn> popup) {
    return ask(std::move(popup), {});
}

} // namespace Kavo::Pomu::App
