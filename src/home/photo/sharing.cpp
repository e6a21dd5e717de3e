/*
 * Takes one photo to the gallery, the share sheet, the platform's timeline or a social network's
 * page. Each routine awaits its own popup or toast, so it ends after that message rather than when
 * the work itself is done. The timeline route passes no result from call to call directly: it
 * reads the outcome from the state that PomuData shares.
 */
#include "home/photo/sharing.h"

#include "data/account_state.h"
#include "data/const.h"
#include "data/pomu_data.h"
#include "device/services.h"
#include "media/photo_album.h"
#include "shell/main.h"

namespace Kavo::Pomu::App::Sharing {

using namespace Engine;

namespace {

constexpr MessageCode kNothingOpened{802010};

bool storedInGallery(ByteView photo) {
    return PhotoAlbum::stored([photo] { PhotoAlbum::SaveImage(photo, "SceneLogic", "OnSavePhoto"); });
}

} // namespace

void offerTimeline(const std::vector<Handle<SceneObject>>& buttons) {
    for (const auto& button : buttons)
        button->setActive(Common::AccountState::LoginType() == Common::AccountType::VESK);
}

Routine saveToGallery(Bytes photo, Handle<Kavo::Common::UI::UiToastCpn> toast) {
    if (storedInGallery(photo))
        co_await toast->ShowEnum(PomuData::messageText(PhotoAlbum::kSavedToGallery));
    else
        co_await Main::AlertPopupYes(PhotoAlbum::kNotSaved);
}

Routine share(Path file) {
    if (!Device::services().opener->share("", "", file))
        co_await Main::AlertPopupYes(kNothingOpened);
}

Routine postToTimeline(std::string fileName, Bytes photo, Handle<Kavo::Common::UI::UiWaitingCpn> cover) {
    cover->beginWaiting();
    co_await PomuData::CallVeskOBSApi(std::move(fileName), std::move(photo));
    // Copied before the second call, since the flag is read again below, where it tells of the
    // post. A failed upload skips the post.
    const bool uploaded = !PomuData::isApiError;
    if (uploaded)
        co_await PomuData::CallTimeLinePhotoApi(PomuData::timelineOBSOID());
    cover->endWaiting();

    if (!uploaded)
        co_await Main::AlertPopupYes(MessageCode::NETWORK_ERROR_SERVER);
    else if (!PomuData::isApiError && PomuData::timelineRewardCount() != 0)
        co_await Main::AlertPopupYes(MessageCode::POST_TIMELINE);
}

Routine postToNetwork(Bytes photo) {
    co_await Main::AlertPopupYes(MessageCode::POST_TWITTER);
    // The page opens only if the save succeeded.
    if (!storedInGallery(photo))
        co_await Main::AlertPopupYes(PhotoAlbum::kNotSaved);
    else if (!Device::services().opener->openUrl(Const::TWITTER_URL))
        co_await Main::AlertPopupYes(kNothingOpened);
}

} // namespace Kavo::Pomu::App::Sharing
