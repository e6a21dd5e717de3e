#include "screens/flow.h"

#include "common/ui/senders.h"
#include "shell/main.h"

namespace Kavo::Pomu::App {

using namespace Engine;
using Kavo::Common::Game::GameEntity, Kavo::Common::Game::GameMsg, Kavo::Common::UI::UiPopupCpn;

Routine waitForMsg(GameEntity* entity, MsgType id) {
    while (!takeMsg(*entity, {id}))
        co_await NextFrame{};
}

int senderNo(const GameMsg& msg) {
    return dynamic_cast<const Kavo::Common::UI::MessageSender&>(*msg.Notifer).no;
}

Routine withLightLoading(Routine call) {
    Main::OpenLightLoading();
    co_await std::move(call);
    Main::CloseLightLoading();
}

void changeScene(const std::string& bundle, const std::string& scene) {
    Main::MinLoadingProgress(kExpectedDownloads);
    Main::SceneChange(bundle, scene);
}

Routine ask(Handle<UiPopupCpn> popup, Reply<int> answer) {
    co_await popup->OpenEnum({}, {}, answer);
    co_await popup->CloseEnum();
}

Routine tell(Handle<UiPopupCpn> popup) {
    return ask(std::move(popup), {});
}

} // namespace Kavo::Pomu::App
