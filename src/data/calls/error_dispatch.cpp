/*
 * Turns the code of a refused call into what the player sees. `DoError` fills in a missing title
 * and text, reduces the code to a category and, by that category, shows a popup or notice, returns
 * to the title or opens the store page. Callers learn of the error through `PomuData::isApiError`.
 */
#include "data/const.h"
#include "data/pomu_data.h"
#include "data/request_template.h"
#include "device/services.h"
#include "engine/scene/world.h"

namespace Kavo::Pomu::App {
namespace {

using Engine::Routine;

// The category is what is left without the last six digits: 2000001 / 1000000 gives 2.
constexpr int kCodesPerCategory = 1'000'000;

void returnToTitle() {
    if (const auto shell = RequestTemplate::shell()) {
        shell->resetLoadingBar();
        shell->changeToTitle();
    }
}

/// The flag goes up afterwards, because a call that starts while the notice is open clears it.
Routine notify(MessageCode code, std::optional<std::string> message) {
    if (const auto shell = RequestTemplate::shell())
        co_await shell->showAlert(code, std::move(message));
    PomuData::isApiError = true;
}

} // namespace

Routine PomuData::DoError(int appCode, std::string errTitle, std::string errMsg) {
    using enum MessageCode;
    if (errTitle.empty())
        errTitle = std::to_string(appCode);
    // The text falls back in steps: the answer's own, then the one for this code, then the general
    // server error.
    if (errMsg.empty())
        errMsg = messageText(appCode);
    if (errMsg.empty())
        errMsg = messageText(static_cast<int>(NETWORK_ERROR_SERVER));

    const auto shell = RequestTemplate::shell();
    switch (ErrorCode{appCode / kCodesPerCategory}) {
    case ErrorCode::ERROR_TO_RELOAD:
        if (shell)
            co_await shell->showErrorPopup(errTitle, errMsg, &returnToTitle, [] { isApiError = true; });
        break;
    case ErrorCode::ERROR_TO_NONE_ACTION: co_await notify(NETWORK_ERROR_SERVER, errMsg); break;
    case ErrorCode::ERROR_TO_FORCE_TITLE:
        co_await notify(NETWORK_ERROR_SERVER, errMsg);
        returnToTitle();
        co_return;
    case ErrorCode::ERROR_TO_TITLE:
        // Raised before the notice as well, so that the error already shows while the notice is
        // open.
        isApiError = true;
        co_await notify(NETWORK_ERROR_SERVER, errMsg);
        // The title is there already, so only its loading bar starts over and the scene is not
        // changed again.
        if (shell && Engine::World::isLoaded(Const::SCENE_TITLE)) {
            shell->resetLoadingBar();
            co_return;
        }
        returnToTitle();
        break;
    case ErrorCode::ERROR_TO_UPDATE:
        co_await notify(FORCE_UPDATE, std::nullopt);
        returnToTitle();
        // The opener takes nothing but an http(s) address.
        Device::services().opener->openUrl(
            Kavo::Common::Utils::ExtensionDictionary::GetStr(_errorResponseData, "store_url"));
        break;
    default:
        // A code that asks for nothing is still a refusal: nothing was stored.
        isApiError |= appCode != 0;
    }
    // Branches that break resume the caller a frame later; those that `co_return` skip this wait.
    co_await Engine::NextFrame{};
}

} // namespace Kavo::Pomu::App
