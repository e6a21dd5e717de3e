/*
 * Trades a watched video for a reward in two server calls with the playback between them.
 * exchangeVideo puts the cover and the restart ban around the whole, exchange makes the calls and
 * settles the music, and playVideo boils the video's signals down to one Ending. Only a Watched
 * ending, followed by a claim without an API error, reaches `paid`.
 */
#include "screens/treasure/video_exchange.h"

#include "common/components/main_audio.h"
#include "common/utils/debug.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "screens/restart_ban.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Common {

using namespace Engine;
using Kavo::Common::Components::MainAudio;

namespace {

enum class Ending { Watched, ClosedEarly, Failed };

Routine playVideo(Callback<void(Ending)> ended) {
    Device::RewardVideo& video = *Device::services().rewardVideo;
    const Lifetime listening;
    bool isEarned = false;
    std::optional<Ending> ending;
    video.rewarded.connect(listening, [&](const std::string& type, double amount) {
        Debug::Log(fmt::format("User rewarded with: {} {}", amount, type));
        isEarned = true;
    });
    // Earning alone ends nothing: rewarded and then closed gives Watched, closed alone gives
    // ClosedEarly. The first ending stays, so a load that fails after the close cannot undo it.
    video.closed.connect(listening,
                         [&] { ending = ending.value_or(isEarned ? Ending::Watched : Ending::ClosedEarly); });
    video.failedToLoad.connect(listening,
                               [&](const std::string&) { ending = ending.value_or(Ending::Failed); });

    co_await MainAudio::GetInstance().Stop(0);
    video.show();
    co_await Until{[&] { return ending.has_value(); }};
    ended(*ending);
}

Routine exchange(int type, Callback<void(int)> paid) {
    co_await PomuData::CallShowAd(Const::AD_STATUS_BEFORE, type, "");
    // The music has not been stopped yet, so there is none to bring back.
    if (PomuData::isApiError)
        co_return;

    const Reply<Ending> ending;
    co_await playVideo(ending);
    if (ending.is(Ending::Watched)) {
        // Read just before the claim, so that the difference is the gain: 500 before and 530 after
        // pays 30.
        const int before = PomuData::gold();
        co_await PomuData::CallShowAd(Const::AD_STATUS_AFTER, type, PomuData::AdToken());
        if (!PomuData::isApiError) {
            paid(PomuData::gold() - before);
            co_return;
        }
    }
    MainAudio::GetInstance().Play(Const::MAIN_BGM_NO, true);
    if (ending.is(Ending::Failed))
        co_await Main::AlertPopupYes(MessageCode::NETWORK_ERROR_SERVER);
}

} // namespace

Routine exchangeVideo(int type, Handle<Kavo::Common::UI::UiWaitingCpn> cover, Callback<void(int)> paid) {
    if (!Device::services().rewardVideo->isLoaded()) {
        co_await Main::AlertPopupYes(MessageCode::NETWORK_ERROR_SERVER);
        co_return;
    }
    // Held by scope, so the ban outlasts the cover and ends with the routine.
    const RestartBan ban;
    cover->beginWaiting();
    co_await exchange(type, std::move(paid));
    cover->endWaiting();
}

} // namespace Kavo::Pomu::App::Common
