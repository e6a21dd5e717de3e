#include "screens/flow.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using Kavo::Common::Game::GameEntity, Kavo::Common::Game::GameMsg, Kavo::Common::UI::UiPopupCpn;

std::optional<GameMsg> takeMsg(GameEntity& entity, std::initializer_list<MsgType> ids) {
    std::optional<GameMsg> taken;
    entity.DispatchMsg([&](const GameMsg& msg) {
        if (std::ranges::find(ids, msg.type<MsgType>()) != ids.end())
            taken = msg;
        return taken.has_value();
    });
    return taken;
}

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
